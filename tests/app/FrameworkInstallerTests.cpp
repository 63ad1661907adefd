/*
 * Runs the framework's modules over a temporary profile and a local backend, without the game's
 * own scenes. A Launch binds the services, installs the modules, logs in and is ready for use once
 * constructed. The tests then resolve services from its project container and dispatch lifecycle
 * events on the bus. What they check is what lands in the profile: a state that the next launch
 * reads back, and logs that must hold no secret.
 */
#include "app/host/BackendConnection.h"
#include "app/installers/FrameworkInstallers.h"
#include "foundation/eventbus/EventBus.h"
#include "foundation/framework/login/LoginService.h"
#include "foundation/framework/review/IAppReview.h"
#include "foundation/game/saving/GameUserDataService.h"
#include "foundation/game/saving/UserDataSerializationService.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Files.h"
#include "support/foundation/FoundationTest.h"
#include "support/platform/TemporaryFolder.h"

namespace Duskmere::Testing {
namespace {

using testing::HasSubstr;

// Each element names an installer type, which must be registered before this text is parsed. The
// second test searches for both attribute values: the app's id must reach attribution.log, and the
// developer's key must appear in none of the texts it searches.
constexpr char Modules[] = R"(<GlobalTLInstaller>
  <InternalInstaller/><BackendSettingsInstaller/><LoginInstaller/><CrashReporterInstaller/>
  <UAManagerInstaller><adjutorConfig appId="the-app" devKey="the-developer-key"/></UAManagerInstaller>
</GlobalTLInstaller>)";

/// One run of the framework's modules over a profile and its local backend, from the boot to the end of the login.
class Launch {
public:
    explicit Launch(const std::filesystem::path& profile) {
        // The order matters: the device and backend services are bound before Build, and the
        // modules are installed once the engine's services stand.
        BindDeviceServices(_engine.Services(), {.AppVersion = "1.0", .ProfileFolder = profile});
        ConnectToBackend(_engine.Services(), {.ProfileFolder = profile, .ContentFolder = "content"});
        _engine.Services().Build();
        InstallModules();

        Project().Resolve<IUAManager>()->Initialize();
        const Task<> login = Project().Resolve<ILoginService>()->Login();
        // The login moves on only as frames run, so they are run here until it ends. With a step
        // of 0, no game time passes.
        while (!login.IsCompleted()) {
            _engine.Loop().RunFrame(0);
        }
        // Rethrows the error of a failed login, so a Launch that was constructed is one that
        // logged in.
        login.Result();
    }

    Container& Project() { return _engine.Scenes().ProjectContainer(); }

private:
    void InstallModules() {
        // Types come first, because parsing turns element names into objects. All bindings, those
        // of the modules and the three added here, are made before Build.
        _engine.Types().Add<GlobalTLInstaller>();
        RegisterFrameworkInstallerTypes(_engine.Types());
        std::dynamic_pointer_cast<IInstaller>(_engine.Assets().Parse(Modules, "Modules"))->InstallBindings(Project());
        Project().Bind<EventBus>().As<IEventBus>();
        Project().Bind<UserDataSerializationService>().As<IUserDataSerializationService>();
        Project().Bind<GameUserDataService>().As<IGameUserDataService>();
        Project().Build();
    }

    // The clock moves only when told to and the random numbers start from a fixed seed, so runs
    // repeat.
    Engine _engine{std::make_shared<ManualClock>(), std::make_shared<SeededRandom>(1), {}};
};

TEST(FrameworkInstallerTest, WhatWasSavedOnClosingComesBackAtTheNextLaunch) {
    // Declared before the launches and therefore destroyed after them, so the folder exists as
    // long as they use it.
    const TemporaryFolder profile;
    const LogCapture logs;
    {
        // The inner block destroys the first launch before the second opens the same profile.
        Launch first(profile.Path());
        const auto terms = first.Project().Resolve<IGameUserDataService>();
        // Without this check, a default of true would let the test pass with nothing saved.
        EXPECT_FALSE(terms->AcceptedTermsAndServices());
        terms->TermsAndServicesWereAccepted();
        first.Project().Resolve<IEventBus>()->DispatchSync(GameWillQuit());
        // The save that the quit event starts may still be under way when DispatchSync returns. If
        // it is not done within a minute the test ends, since a second launch would prove nothing.
        ASSERT_TRUE(first.Project().Resolve<IUserStateSaver>()->WaitUntilIdle(std::chrono::minutes(1)));
    }
    Launch second(profile.Path());
    EXPECT_TRUE(second.Project().Resolve<IGameUserDataService>()->AcceptedTermsAndServices());
    EXPECT_EQ(second.Project().Resolve<IAppReview>()->CanShowInAppReview(nullptr), AppReviewError::NoError);
}

TEST(FrameworkInstallerTest, TheOutsideServicesHearOfThePlayerButNoSecretIsWrittenDown) {
    const TemporaryFolder profile;
    // Must exist before the launch, or what is logged during boot and login would escape the
    // search.
    LogCapture logs;
    Launch launch(profile.Path());
    launch.Project().Resolve<IEventBus>()->DispatchSync(WillGoToBackground());

    const auto player = launch.Project().Resolve<IPlayerMetaInfoProvider>();
    const std::string attribution = ReadFile(profile / "attribution.log");
    EXPECT_THAT(attribution,
                testing::AllOf(HasSubstr("the-app"), HasSubstr(player->PlayerId()), HasSubstr("af_login")));
    EXPECT_THAT(ReadFile(profile / "crash-reports.log"), HasSubstr("Game will go to background"));

    // Read back from the store, so that the search is for the secret really in use.
    const std::string secret = *launch.Project().Resolve<ICredentialStore>()->Find(LoginService::KEY_DM_SECRET);
    // The attribution log, the settings file and the captured log are joined into one text, so a
    // single match covers all three against each of the three secrets.
    EXPECT_THAT(attribution + ReadFile(profile / "settings.json") + Join(logs.Take(LogLevel::Info), "\n"),
                testing::Not(testing::AnyOf(HasSubstr(secret), HasSubstr(player->SessionToken()),
                                            HasSubstr("the-developer-key"))));
}

} // namespace
} // namespace Duskmere::Testing
