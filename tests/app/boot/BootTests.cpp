#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "platform/core/Text.h"
#include "platform/scene/SceneManager.h"
#include "support/app/GameTest.h"
#include "support/foundation/EventRecorder.h"
#include "support/platform/EngineTest.h"
#include "support/platform/FakeDevice.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Boot : public GameTest {
protected:
    /// Call before the game opens.
    void WatchTheBrowser() {
        Options.Adjust = [this](Engine& engine) {
            // Copies the real device's facts before the binding is replaced, since a later resolve
            // would give the fake. Addresses the game opens then land in its list instead of in a
            // browser.
            Device->Known = engine.Services().Resolve<IDevice>()->Facts();
            engine.Services().BindInstance(Device).As<IDevice>();
        };
    }

    void ExpireTheSession() { Get<IEventBus>().DispatchSync(GameShouldRestart(RestartReason::SessionExpired)); }
    std::size_t Logins() const { return Network->RequestsTo("/login").size(); }

    std::shared_ptr<Platform::Testing::FakeDevice> Device = std::make_shared<Platform::Testing::FakeDevice>();
};

TEST_F(Boot, ANewPlayerCanReadTheTermsAndIsAskedUntilTheyAreAccepted) {
    WatchTheBrowser();
    Play("tap Terms of Service\ntap Privacy Policy\nrun 3\nwait GDPRView");
    EXPECT_THAT(Device->OpenedUrls, ElementsAre("https://www.duskmere.example/static/terms-of-service.html",
                                                "https://www.duskmere.example/static/privacy-policy.html"));
    // Closes with the terms still unaccepted, so the next launch has to ask again.
    Close();

    Play("wait GDPRView");
    {
        // The inner scope ends the recorder before Close takes down the game whose bus it listens
        // to.
        EventRecorder<TryTriggerInitialSimActionEvent> firstStory(Get<IEventBus>());
        Play("tap Accept and play\nabsent GDPRView\nabsent SplashCanvas\nrun 1");
        EXPECT_EQ(firstStory.Events.size(), 1);
    }
    Close();

    // Past the terms, and back into the first story, which was left before its end.
    Play("wait Gran left me three things\nabsent GDPRView");
}

TEST_F(Boot, TheSplashCoversTheHubForASecondAndSavingStartsAfterIt) {
    SkipTerms();
    Play("run 0.9");
    // After 0.9 seconds the splash still covers the hub, so there must be nothing to tap.
    EXPECT_EQ(Play("state")["targets"], Json::array());
    Play("wait SplashCanvas\nrun 0.3");
    EXPECT_TRUE(Get<SceneManager>().FindScene("Splash") == nullptr);
    EXPECT_EQ(Play("state")["views"], Json::array({"MainHubView"}));
    Play("run 20");
    EXPECT_EQ(SavedState()["GameUserDataService"], Json::array({true}));
}

TEST_F(Boot, WithoutABackendItWaitsOnAMessageAndRecoversWhenTheBackendIsBack) {
    SkipTerms();
    Network->CutOff("/login");
    // The ten idle seconds show that no further login is tried until the player taps OK.
    Play("allow-error trying to log in\nallow-error No reply from\nwait No connection\nrun 10");
    EXPECT_EQ(Logins(), 1);
    // Waiting for the message to go and then return proves that the second one comes from a new
    // attempt.
    Play("tap OK\nabsent No connection\nwait No connection");
    EXPECT_EQ(Logins(), 2);

    Network->Mend();
    Play("tap OK\nwait MainHubView\nabsent SplashCanvas\nabsent No connection");
}

TEST_F(Boot, AReplyThatCannotBeReadIsToldApartFromALostConnection) {
    SkipTerms();
    // The reply arrives with status 200 but its JSON is cut off, so the backend was reached and
    // the text must not blame the connection.
    Network->Answer("/login", 200, R"({"token": [)");
    Play("allow-error login\nwait Unreadable reply\nwait could not read what it sent");
    EXPECT_THAT(Play("state")["texts"].dump(), testing::Not(testing::HasSubstr("No connection")));

    Network->Mend();
    Play("tap OK\nwait MainHubView\nabsent SplashCanvas");
}

TEST_F(Boot, ALoginThatTheBackendRefusesSaysThatItDidNotRecogniseTheDevice) {
    SkipTerms();
    Network->Answer("/login", 401);
    Play("allow-error did not recognise\nallow-error Login error (401\nwait Device not recognised");
    EXPECT_THAT(Play("state")["texts"].dump(), testing::Not(testing::HasSubstr("No connection")));

    Network->Mend();
    Play("tap OK\nwait MainHubView\nabsent SplashCanvas");
}

TEST_F(Boot, AFileOfTheDeviceThatFailsAtTheLoginIsNamedAndNotTakenForALostConnection) {
    const auto draft = Options.Host.DataFolder() / "settings.json.tmp";
    // A directory where the draft of the settings belongs makes writing that file fail.
    std::filesystem::create_directories(draft);
    Play("allow-error settings.json.tmp\nallow-error A file of the device failed\nwait A file could not be used");
    // The shown text may hold zero-width spaces, which would keep the path from matching.
    const std::string texts = ReplaceAll(Play("state")["texts"].dump(), "\u200B", "");
    EXPECT_THAT(texts, testing::HasSubstr(draft.string()));
    EXPECT_THAT(texts, testing::Not(testing::HasSubstr("No connection")));

    std::filesystem::remove(draft);
    Play("tap OK\nwait GDPRView");
}

TEST_F(Boot, ContentThatTheLocalBackendRefusesIsNamedAndNeverRetried) {
    // Index 1 is the second row, which the message counts as row 2. Together with the negative
    // amount below it makes two faults: the screen spells out the first and mentions "1 more",
    // while the log has a summary and a line for each.
    EditContent("config/Battles.json", [](Json& rows) { rows[1]["_Enemy1Level"] = "one"; });
    EditContent("new-player.json", [](Json& player) { player["InventoryServiceUserData"][0]["Value"] = -5; });
    Platform::Testing::LogCapture logs;
    Play(R"(allow-error config/Battles.json
            allow-error new-player.json
            allow-error refused its content
            wait Damaged content
            wait config/Battles.json:8: row 2, column "_Enemy1Level", value "one": The value is not a whole number
            wait The log lists 1 more)");
    EXPECT_THAT(logs.TakeErrors(),
                ElementsAre(testing::HasSubstr("with 2 fault(s)"), testing::HasSubstr("Battles.json:8: row 2"),
                            testing::HasSubstr("new-player.json:1: InventoryServiceUserData[0]")));
    Play("tap OK\nrun 3\nwait Damaged content");
    EXPECT_THAT(Play("state")["texts"].dump(), testing::Not(testing::HasSubstr("Unreadable reply")));
    // The content is refused before a login is sent, even after the tap on OK.
    EXPECT_EQ(Logins(), 0);
}

TEST_F(Boot, ARefusedSaveRestartsTheGameOnceHoweverOftenItIsRefused) {
    SkipTerms();
    Play("wait MainHubView\nabsent SplashCanvas");
    Network->Answer("/sync", 401);
    Play("wait Session expired");
    // Asks for a restart again while the message is open, and once more below right after OK. Two
    // logins at the end, one for the launch and one for the restart, show that the extra requests
    // were dropped.
    ExpireTheSession();
    Network->Mend();
    Play("tap OK");
    ExpireTheSession();
    Play("wait SplashCanvas\nwait MainHubView\nrun 20");
    EXPECT_EQ(Logins(), 2);
    EXPECT_THAT(Play("state")["texts"].dump(), testing::Not(testing::HasSubstr("Session expired")));
    EXPECT_FALSE(SavedState().is_null());
}

TEST_F(Boot, QuittingAgainstABackendThatRefusesSavesSaysTheLastSaveWasNotConfirmed) {
    SkipTerms();
    Play("wait MainHubView\nabsent SplashCanvas\nrun 20");
    // A save must have been confirmed before the backend starts to refuse, so that the failure
    // below belongs to the save made on closing.
    ASSERT_FALSE(SavedState().is_null());
    const std::size_t savesBefore = Network->RequestsTo("/sync").size();
    Platform::Testing::LogCapture logs;
    Network->Answer("/sync", 500);
    Close();
    EXPECT_GT(Network->RequestsTo("/sync").size(), savesBefore);
    EXPECT_THAT(logs.Take(Platform::LogLevel::Warning), Contains(testing::HasSubstr("did not confirm the last save")));
}

TEST_F(Boot, ARestartAbandonsTheSceneChangeThatWaitsForTheTerms) {
    Play("wait GDPRView");
    // The restart comes while the launch is still waiting for the terms to be accepted.
    ExpireTheSession();
    Play("tap OK\nabsent GDPRView\nwait GDPRView");
    EXPECT_EQ(Logins(), 2);

    EventRecorder<TryTriggerInitialSimActionEvent> firstStory(Get<IEventBus>());
    Play("tap Accept and play\nabsent GDPRView\nabsent SplashCanvas\nrun 1");
    // If the abandoned launch had also gone on after the tap, the first story would be triggered
    // twice.
    EXPECT_EQ(firstStory.Events.size(), 1);
}

TEST_F(Boot, AnOldVersionIsSentToTheStoreAndStaysOnTheSplash) {
    WatchTheBrowser();
    Network->Answer("/login", 403,
                    R"({"message": "Old", "min_version": "9.0.0", "store": "market://details?id=duskmere"})");
    Play(R"(allow-error Current version is not supported
            wait Old version installed
            wait Update your version to continue playing
            tap OK
            run 5
            wait SplashCanvas)");
    EXPECT_THAT(Device->OpenedUrls, ElementsAre("market://details?id=duskmere"));
    // Neither the tap on OK nor the five seconds after it may lead to another login.
    EXPECT_EQ(Logins(), 1);
}

TEST_F(Boot, AStoreAddressThatIsNoneIsLoggedAndNotOpened) {
    Network->Answer("/login", 403, R"({"store": "file:///bin/sh"})");
    Play("allow-error Current version is not supported\ntap OK");
    // The refused address is logged as an error. It is allowed only after this check, because
    // NotAllowed would leave it out otherwise.
    EXPECT_THAT(Errors.NotAllowed(), ElementsAre(testing::HasSubstr("file:///bin/sh")));
    Play("allow-error file:///bin/sh");
}

TEST_F(Boot, TwentyRestartsLeaveNothingBehind) {
    SkipTerms();
    Play("wait MainHubView\nabsent SplashCanvas");
    const auto restart = [this] {
        ExpireTheSession();
        return Play("tap OK\nwait SplashCanvas\nwait MainHubView\nabsent SplashCanvas\nrun 0.5\nstats");
    };
    // What the launch let go of is kept for one scene change more, so the count settles after the first restart.
    restart();
    // The baseline is the second restart; the twenty that follow must match it exactly, so even
    // one object kept in all of them fails the test.
    const Json first = restart();
    Json last;
    for (int i = 0; i < 20; ++i) {
        last = restart();
    }
    EXPECT_EQ(last["objects"], first["objects"]);
    EXPECT_EQ(last["nodes"], first["nodes"]);

    // A listener left over from an earlier run of the game could announce the background a second
    // time.
    EventRecorder<WillGoToBackground> pauses(Get<IEventBus>());
    Play("background\nforeground");
    EXPECT_EQ(pauses.Events.size(), 1);
}

} // namespace
} // namespace Duskmere::Testing
