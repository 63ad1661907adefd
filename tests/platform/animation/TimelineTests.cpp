/*
 * Plays a timeline whose marker pauses its own player through a receiver on the same node, then
 * resumes it to the end.
 */
#include "AnimationTest.h"
#include "platform/animation/timeline/Timeline.h"
#include "platform/animation/timeline/TimelinePlayer.h"

namespace Platform::Testing {
namespace {

struct HaltMarker final : TimelineMarker {
    std::string_view Id() const override { return "Halt"; }
};

struct HaltReceiver final : Component, INotificationReceiver {
    void OnNotify(const TimelineMarker&) override { GetNode().GetComponent<TimelinePlayer>()->Pause(); }
};

using TimelineTest = AnimationTest;

TEST_F(TimelineTest, PausesExactlyAtAMarkerAndGoesOnFromThere) {
    Types().Add<HaltMarker, HaltReceiver>();
    Node& node = Instantiate(R"(<Node><HaltReceiver/><TimelinePlayer><timeline>
        <Timeline><Track x="0: 0; 2: 200 Linear"/><HaltMarker time="0.51"/></Timeline>
    </timeline></TimelinePlayer></Node>)");
    const auto player = node.GetComponent<TimelinePlayer>();
    int finishes = 0;
    player->Finished.Listen(&node, [&] { ++finishes; });
    EXPECT_EQ(player->Duration(), 2);

    // The marker at 0.51 lies between frames 30 and 31. Stopping on the frame would give about
    // 51.67, so 51 proves that time is cut back to the marker.
    RunSeconds(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(node.LocalPosition().x, 51, 0.001);
    EXPECT_EQ(finishes, 0);

    player->Play();
    // From 0.51 this reaches past 2, so the end is met once, and the marker already passed does
    // not pause again.
    RunSeconds(1.6F);
    EXPECT_EQ(node.LocalPosition().x, 200);
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace Platform::Testing
