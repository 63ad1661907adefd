/*
 * Runs tweens on the engine's loop and checks their values, timing and endings. Callbacks made by
 * Note append words to a shared list, whose content and order show which tweens completed. Frames
 * last a sixtieth of a second, so expected values follow from frame counts.
 */
#include "platform/animation/tweens/Tweener.h"
#include "support/platform/EngineTest.h"

namespace Platform::Testing {
namespace {

using testing::ElementsAre;

class TweenerTest : public EngineTest {
protected:
    std::function<void()> Note(std::string word) {
        return [this, word] { Notes.push_back(word); };
    }

    Tweener Tweens{&Loop()};
    Node& Ball = Stage().CreateChild("Ball");
    std::vector<std::string> Notes;
};

TEST_F(TweenerTest, EndsOnTimeWithTheExactValueEvenOnAnInactiveNode) {
    Ball.SetActive(false);
    float value = -1;
    const Task<> finished = Tweens.Value(Ball, 1e6F, 0.1F, 0.5F, [&](float now) { value = now; })
                                .WithDelay(0.5F)
                                .OnComplete(Note("done"))
                                .Finished();
    // The delay takes 30 frames and the tween another 30. Frame 29 is still in the delay, frame 45
    // is halfway and frame 60 is the end.
    RunFrames(29);
    EXPECT_EQ(value, -1);
    RunFrames(16);
    EXPECT_NEAR(value, 5e5, 10);
    RunFrames(14);
    EXPECT_FALSE(finished.IsCompleted());
    RunFrames();
    // Exact on purpose of the type: near 1e6 a float moves in steps of 0.0625, so adding the
    // rounded difference to the start would end at 0.125 and not at 0.1.
    EXPECT_EQ(value, 0.1F);
    EXPECT_TRUE(finished.IsCompleted());
    RunFrames();
    EXPECT_THAT(Notes, ElementsAre("done"));
}

TEST_F(TweenerTest, ATweenOfNoLengthCompletes) {
    Tweens.Scale(Ball, Vector3(3), 0).OnComplete(Note("done"));
    RunFrames();
    EXPECT_EQ(Ball.LocalScale(), Vector3(3));
    EXPECT_THAT(Notes, ElementsAre("done"));
}

TEST_F(TweenerTest, MovesInTheWorldAndTurnsInLoops) {
    Stage().SetLocalPosition({10, 0, 0});
    Tweens.Move(Ball, {4, 4, 0}, 1);
    const TweenId turning = Tweens.RotateAround(Ball, {0, 0, 1}, -360, 2).WithLoops(Tween::Forever).Id();
    // Two and a half seconds are one lap and a quarter, which turns up into right. The target (4,
    // 4) is in the world, so under a parent at x 10 the local x is -6.
    RunFrames(150);
    EXPECT_EQ(Ball.LocalPosition(), Vector3(-6, 4, 0));
    EXPECT_NEAR(distance(Ball.LocalRotation() * Vector3(0, 1, 0), Vector3(1, 0, 0)), 0, 0.001);
    EXPECT_TRUE(Tweens.IsTweening(turning));
}

TEST_F(TweenerTest, CancellingAndDestroyingEndTweensSilently) {
    Node& other = Stage().CreateChild("Other");
    Node& doomed = Stage().CreateChild("Doomed");
    const TweenId byId = Tweens.DelayedCall(Ball, 1, Note("by id")).Id();
    Tweens.DelayedCall(Ball, 1, Note("kept"));
    Tweens.Sequence(other).AppendDelay(1).AppendCall(Note("by node"));
    const Task<> lost = Tweens.MoveLocalY(doomed, 5, 1).OnComplete(Note("destroyed")).Finished();
    RunFrames(10);
    Tweens.Cancel(byId);
    // Takes every tween of that node, while cancelling by id leaves the other one on Ball alone.
    Tweens.Cancel(other);
    doomed.Destroy();
    RunSeconds(2);
    EXPECT_THAT(Notes, ElementsAre("kept"));
    EXPECT_THROW(lost.Result(), TaskCanceled);
}

TEST_F(TweenerTest, ASequencePlaysInTurnAndItsLastCallsOutliveTheNode) {
    Tweens.Sequence(Ball)
        .Append(Tweens.MoveLocalY(Ball, 10, 0.25F))
        .Append(Tweens.MoveLocalY(Ball, 20, 0.5F))
        .AppendCall([&] { Ball.Destroy(); })
        .AppendCall(Note("after"));
    RunFrames(30);
    // After 15 frames the second move starts from the 10 reached by then; halfway to 20 is 15. Had
    // it started from the 0 of its creation, this would be 10.
    EXPECT_NEAR(Ball.LocalPosition().y, 15, 0.01);
    RunFrames(15);
    EXPECT_THAT(Notes, ElementsAre("after"));
}

TEST_F(TweenerTest, FinishingJumpsToTheEndAndAFailingTweenStopsAlone) {
    const TweenId slow = Tweens.MoveLocal(Ball, {1, 2, 3}, 100).OnComplete(Note("finished")).Id();
    Tweens.Value(Ball, 0, 1, 1, [](float) { throw Error("broken step"); });
    Tweens.DelayedCall(0, Note("next"));
    RunFrames(3);
    Tweens.Finish(slow);
    EXPECT_EQ(Ball.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_THAT(Notes, ElementsAre("next", "finished"));
    // One error after three frames: the tween that threw is not stepped again, and the others went
    // on.
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(testing::HasSubstr("broken step")));
}

} // namespace
} // namespace Platform::Testing
