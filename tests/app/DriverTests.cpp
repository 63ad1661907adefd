/*
 * Tests the driver's commands, and the fixture beneath them, against a small scene called
 * DriverYard. Commands go in as text through Play, which gives back the last command's reply, or
 * through Try where an error is expected. Other tests reach into the running game for its clock,
 * scene and services, or send requests to the backend directly. Several rely on the game opening
 * again after a quit or a close, with the saved state kept.
 */
#include "app/installers/FrameworkInstallers.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"
#include "platform/widgets/controls/Slider.h"
#include "support/app/GameTest.h"

namespace Duskmere::Testing {
namespace {

using namespace Platform;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public GameTest {
protected:
    DriverTest() { UseFixtureScene("DriverYard"); }

    // Gives an empty string when the command succeeds, so a test can compare with it directly.
    std::string ErrorOf(std::string_view command) { return Try(command).value("error", ""); }

    /// Three frames are enough for any request, since game time stands still while one is under way.
    HttpResponse Send(const std::string& path, std::string body = "{}", const std::string& token = "") {
        // Without a token the Authorization header is still sent, with nothing after "Bearer". The
        // logins below do so, while the later calls pass the token that a login returned.
        const Task<HttpResponse> reply =
            Get<IHttpClient>().Post({.Url = "https://" + Get<BackendAddress>().ServerName + path,
                                     .Headers = {{"tl_player_pwd", "a secret"}, {"Authorization", "Bearer " + token}},
                                     .Body = std::move(body)});
        Play("run 0.05");
        // A request that failed throws here, which is how the cut-off network reaches a test as
        // HttpError.
        return reply.Result();
    }
};

// Writes down the lifecycle calls it receives. The list is held by reference, so it must outlive
// the component.
struct LifecycleProbe final : Component {
    explicit LifecycleProbe(std::vector<std::string>& heard) : Heard(heard) {}

    void OnApplicationPause(bool paused) override { Heard.emplace_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Heard.emplace_back("quit"); }

    std::vector<std::string>& Heard;
};

TEST_F(DriverTest, StateTellsWhatShowsAndWhatCanBeReached) {
    const Json state = Play("tap Lamp\nstate");
    EXPECT_EQ(state["scene"], "DriverYard");
    EXPECT_EQ(state["views"], Json::array({"YardView"}));
    EXPECT_EQ(state["popups"], Json::array({"NoticePopup"}));
    EXPECT_EQ(state["texts"], Json::array({"The lamp is lit", "Back soon"}));
    // Being disabled does not remove a target from the list: Gate appears with enabled false,
    // whereas Cellar must not appear at all.
    EXPECT_THAT(state["targets"], Contains(Json{{"name", "Gate"}, {"text", ""}, {"enabled", false}}));
    EXPECT_THAT(state["targets"].dump(), Not(HasSubstr("Cellar")));
}

TEST_F(DriverTest, WaitsByGameTimeAndSaysWhyItGaveUp) {
    EXPECT_NEAR(Play("wait NoticePopup\nabsent Back soon\nstats")["frames"].get<int>(), 120, 2);
    EXPECT_EQ(ErrorOf("tap Gate"), "'Gate' is disabled");
    // The waits above took about 120 frames, 2 seconds at 60 frames a second. The refused tap on
    // Gate then kept trying for about 30 seconds of game time, which makes 32.
    EXPECT_NEAR(Get<MainLoop>().Time(), 32, 0.1);
    EXPECT_THAT(ErrorOf("tap Cellar"), HasSubstr("covered"));
    EXPECT_EQ(ErrorOf("wait Moon"), "'Moon' did not show");
    EXPECT_EQ(ErrorOf("absent Lamp"), "'Lamp' did not go");
}

TEST_F(DriverTest, RefusesMalformedCommands) {
    // The last two are well formed and fail for other reasons: no field has been tapped to type
    // into, and no file can be created under /proc.
    for (const char* command : {"dance", "tap", "state now", "run soon", "run -1", "monkey 1.5", "swipe left",
                                "swipe around Lamp", "type with no field", "shot /proc/nowhere/shot.png"}) {
        EXPECT_NE(ErrorOf(command), "") << command;
    }
}

TEST_F(DriverTest, ASwipeWaitsUntilWhatItCrossesHasSlidIn) {
    Play("swipe right Dial");
    EXPECT_NEAR(Get<SceneManager>().FindComponent<Slider>()->NormalizedValue(), 0.85, 0.05);
}

TEST_F(DriverTest, UntilReadsOnAndTakesTheFirstChoiceThatIsOpen) {
    EXPECT_THAT(Play("until The end\nstate")["texts"], Contains("The end"));
}

TEST_F(DriverTest, TheMonkeyFindsAFaultWhichCanThenBeAllowed) {
    Play("monkey 30");
    EXPECT_THAT(Errors.NotAllowed(), Contains(HasSubstr("Ring")));
    // Given after the fault was logged, so the allowance has to cover errors that are already
    // recorded.
    Play("allow-error Ring");
}

TEST_F(DriverTest, TheWallClockAndGameTimeMoveApart) {
    const UtcTime start = Get<IClock>().UtcNow();
    Play("skip-clock 3600\nbackground\nrun 10\nforeground\nrun 1");
    // The wall clock counts everything: 3600 skipped, 10 in the background and 1 in the foreground
    // make 3611 seconds. Game time stands still in the background, so only the last second counts
    // there.
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Get<IClock>().UtcNow() - start), 3611s);
    EXPECT_NEAR(Get<MainLoop>().Time(), 1, 0.1);
}

TEST_F(DriverTest, PauseAndQuitReachComponentsOnceAndAKillNever) {
    std::vector<std::string> heard;
    Get<SceneManager>().FindNode("Lamp")->AddComponent<LifecycleProbe>(heard);
    // The second "background" finds the game already paused and must not be heard, so one "pause"
    // is expected.
    Play("background\nbackground\nforeground\nquit");
    // The quit ended the first game and its probe, so the node is looked up again in the reopened
    // one. Killing that must add nothing to the list.
    Get<SceneManager>().FindNode("Lamp")->AddComponent<LifecycleProbe>(heard);
    Kill();
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "quit"));
}

TEST_F(DriverTest, TheNetworkCanBeSpoiltAndMended) {
    Network->Answer("/login", 503);
    EXPECT_EQ(Send("/login").StatusCode, 503);
    Network->CutOff("/login");
    EXPECT_THROW(Send("/login"), HttpError);
    Network->Mend();
    EXPECT_EQ(Send("/login").StatusCode, 200);
    // The refused and the cut-off request count as well.
    EXPECT_EQ(Network->RequestsTo("/login").size(), 3);
}

TEST_F(DriverTest, TheBackendServesTheTestsContentAndKeepsTheStateAcrossLaunches) {
    EditContent("new-player.json", [](Json& player) { player["Oil"] = 5; });
    const Json login = ParseJson(Send("/login").Body);
    EXPECT_EQ(login["player"]["data"]["Oil"], 5);
    // Logging in alone saves nothing.
    EXPECT_EQ(SavedState(), nullptr);

    Send("/sync", R"({"player": {"Oil": 4}})", login["token"]);
    Send("/game-event/send", R"({"event_data": {}, "common_data": {"event_name": "lit"}})", login["token"]);
    Close();
    EXPECT_EQ(SavedState()["Oil"], 4);
    EXPECT_EQ(ReceivedEvents().at(0)["common_data"]["event_name"], "lit");
    // The saved 4 now wins over the 5 in the edited content, which only a player without a saved
    // state receives.
    EXPECT_EQ(ParseJson(Send("/login").Body)["player"]["data"]["Oil"], 4);
}

TEST_F(DriverTest, ReopeningLeavesNoObjectBehind) {
    // Both readings are taken just after an opening, since the quit below makes the last Play
    // start afresh. Objects that outlived the first game would raise the second figure.
    const Json first = Play("stats");
    Play("tap Lamp\nquit");
    EXPECT_EQ(Play("stats")["objects"], first["objects"]);
    // Shows that the count covers more than the nodes; otherwise the equality above would prove
    // little.
    EXPECT_GT(first["objects"], first["nodes"]);
}

} // namespace
} // namespace Duskmere::Testing
