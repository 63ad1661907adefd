#include "app/installers/FrameworkInstallers.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"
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

    std::string ErrorOf(std::string_view command) { return Try(command).value("error", ""); }
};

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
    EXPECT_THAT(state["targets"], Contains(Json{{"name", "Gate"}, {"text", ""}, {"enabled", false}}));
    EXPECT_THAT(state["targets"].dump(), Not(HasSubstr("Cellar")));
}

TEST_F(DriverTest, WaitsByGameTimeAndSaysWhyItGaveUp) {
    EXPECT_NEAR(Play("wait NoticePopup\nabsent Back soon\nstats")["frames"].get<int>(), 120, 2);
    EXPECT_EQ(ErrorOf("tap Gate"), "'Gate' is disabled");
    EXPECT_NEAR(Get<MainLoop>().Time(), 32, 0.1);
    EXPECT_THAT(ErrorOf("tap Cellar"), HasSubstr("covered"));
    EXPECT_EQ(ErrorOf("wait Moon"), "'Moon' did not show");
    EXPECT_EQ(ErrorOf("absent Lamp"), "'Lamp' did not go");
}

TEST_F(DriverTest, RefusesMalformedCommands) {
    for (const char* command : {"dance", "tap", "state now", "run soon", "run -1", "monkey 1.5", "swipe left",
                                "swipe around Lamp", "type with no field", "shot /proc/nowhere/shot.png"}) {
        EXPECT_NE(ErrorOf(command), "") << command;
    }
}

TEST_F(DriverTest, UntilReadsOnAndTakesTheFirstChoiceThatIsOpen) {
    EXPECT_THAT(Play("until The end\nstate")["texts"], Contains("The end"));
}

TEST_F(DriverTest, TheMonkeyFindsAFaultWhichCanThenBeAllowed) {
    Play("monkey 30");
    EXPECT_THAT(Errors.NotAllowed(), Contains(HasSubstr("Ring")));
    Play("allow-error Ring");
}

TEST_F(DriverTest, TheWallClockAndGameTimeMoveApart) {
    const UtcTime start = Get<IClock>().UtcNow();
    Play("skip-clock 3600\nbackground\nrun 10\nforeground\nrun 1");
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Get<IClock>().UtcNow() - start), 3611s);
    EXPECT_NEAR(Get<MainLoop>().Time(), 1, 0.1);
}

TEST_F(DriverTest, PauseAndQuitReachComponentsOnceAndAKillNever) {
    std::vector<std::string> heard;
    Get<SceneManager>().FindNode("Lamp")->AddComponent<LifecycleProbe>(heard);
    Play("background\nbackground\nforeground\nquit");
    Get<SceneManager>().FindNode("Lamp")->AddComponent<LifecycleProbe>(heard);
    Kill();
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "quit"));
}

TEST_F(DriverTest, GameTimeStandsStillWhileARequestIsUnderWay) {
    Network->Answer("/login", 503);
    const auto address = Get<BackendAddress>().ServerName;
    const Task<HttpResponse> reply = Get<IHttpClient>().Post({.Url = "https://" + address + "/login"});
    Play("run 0.05");
    ASSERT_TRUE(reply.IsCompleted());
    EXPECT_EQ(reply.Result().StatusCode, 503);
}

TEST_F(DriverTest, ReopeningLeavesNoObjectBehind) {
    const Json first = Play("stats");
    Play("tap Lamp\nquit");
    EXPECT_EQ(Play("stats")["objects"], first["objects"]);
    EXPECT_GT(first["objects"], first["nodes"]);
}

} // namespace
} // namespace Duskmere::Testing
