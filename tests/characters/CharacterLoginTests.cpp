/*
 * Plays whole sessions of login, change, save and restart with the real login service and saver
 * against a local backend. The outer container holds the device side and the credentials, which
 * outlast a restart; Launch builds a child container for the game and a new backend on the same
 * folder. Quit sends the closing event and disposes the game, so the next Launch has to find the
 * progress in what was stored.
 */
#include "backend/LocalBackend.h"
#include "characters/clothes/IClothesService.h"
#include "characters/rewards/IRewardService.h"
#include "foundation/eventbus/EventBus.h"
#include "foundation/framework/appinfo/EngineAppInfoService.h"
#include "foundation/framework/login/LoginService.h"
#include "foundation/framework/storage/PrefsPersistentStorage.h"
#include "foundation/framework/userstate/UserStateSaver.h"
#include "foundation/game/console/GameConsoleService.h"
#include "foundation/game/saving/UserDataSerializationService.h"
#include "platform/device/Files.h"
#include "platform/net/HttpClient.h"
#include "support/features/CharacterServices.h"
#include "support/foundation/FoundationTest.h"
#include "support/platform/MemorySettingsStore.h"
#include "support/platform/TemporaryFolder.h"

namespace Duskmere::Testing {
namespace {

struct DefaultConnection final : Object, IConnectionSettingsProvider {
    ConnectionSettings Settings;
    const ConnectionSettings& GetConnectionSettings() const override { return Settings; }
};

/// The character side with the real login and saver, against the local backend and a copy of the game's content.
class CharacterLoginTest : public EngineTest {
protected:
    CharacterLoginTest() {
        // The test spoils a config file, so it works on a copy. The source path is relative, so
        // the tests must run from the folder that holds the content.
        copy("content", _folder / "content", std::filesystem::copy_options::recursive);
        // Bound outside the game's own container, so that the next Launch finds the same
        // credentials and logs in as the same player.
        Services()
            .BindInstance(std::make_shared<EncryptedCredentialStore>(_folder.Path(), nullptr))
            .As<ICredentialStore>();
        Services().Bind<FakeDevice>().As<IDevice>();
        Services().Bind<RecordingEventTracker>().As<IEventTracker>();
        Services().Bind<DefaultConnection>().As<IConnectionSettingsProvider>();
        Services().Bind<MemorySettingsStore>().As<ISettingsStore>();
        Services().Bind<PrefsPersistentStorage>().As<IPersistentStorage>();
        Services().Bind<EngineAppInfoService>().As<IAppInfoService>();
    }

    // Runs while the backend and the folder still exist, so the last save has somewhere to go even
    // when a test ends early.
    ~CharacterLoginTest() override { Quit(); }

    /// Starts the backend and the game afresh, as the same player, and logs in.
    void Launch() {
        // Replaces the backend of the former launch. The data folder stays the same, and it is
        // what carries the player over.
        _backend.emplace(
            Backend::BackendOptions{.DataFolder = _folder / "backend", .ContentFolder = _folder / "content"});
        // Read from the backend just started, as is the certificate below, so nothing is kept from
        // an earlier launch.
        const BackendEnvironmentURLs urls{.BackendServerName = _backend->Address()};
        _game = std::make_shared<Container>(Share(&Services()));
        _game->BindInstance(std::make_shared<BackendEnvirontmentUrlsProvider>(urls))
            .As<IBackendEnvironmentUrlsProvider>();
        _game->BindInstance(std::make_shared<HttpClient>(_backend->CertificateFile())).As<IHttpClient>();
        _game->Bind<EventBus>().As<IEventBus>();
        _game->Bind<GameConsoleService>().As<IGameConsoleService>();
        _game->Bind<LoginService>().As<ILoginService, ILoginDataProvider, IPlayerMetaInfoProvider>();
        _game->Bind<UserStateSaver>().As<IUserStateSaver>();
        _game->Bind<UserDataSerializationService>().As<IUserDataSerializationService>();
        BindCharacterServices(*_game);
        _game->Build();
        Await(_game->Resolve<ILoginService>()->Login());
    }

    /// Closes the game as the window's button does, which makes the last save.
    void Quit() {
        // Clears _game first, so a second call, such as the one from the destructor, does nothing.
        if (const auto game = std::exchange(_game, nullptr)) {
            // Must go out before Dispose, while the services that make the last save are still
            // alive.
            game->Resolve<IEventBus>()->DispatchSync(GameWillQuit());
            game->Dispose();
        }
    }

    std::string StateAtLogin() { return WriteJson(_game->Resolve<ILoginDataProvider>()->LatestPlayerData()); }

    // Declared first and so destroyed after the backend and the game, which both work in it.
    TemporaryFolder _folder;
    std::optional<Backend::LocalBackend> _backend;
    std::shared_ptr<Container> _game;
};

TEST_F(CharacterLoginTest, ProgressOutlastsRestartsAndAMistakeInTheContent) {
    const ClothesId dress("OdilesGown");
    Launch();
    _game->Resolve<IRewardService>()->RewardUser({{RewardType::CLOTHES, dress.Name(), 1, 1}}, "Test", StringId("Gift"));
    _game->Resolve<IClothesService>()->EquipClothesToCharacter(dress, CharacterConstants::MAIN_CHARACTER_ID);
    Quit();

    Launch();
    EXPECT_TRUE(
        _game->Resolve<IClothesService>()->IsClothesEquippedToCharacter(dress, CharacterConstants::MAIN_CHARACTER_ID));
    // Taken before the content is spoiled, to compare with the state after the repair.
    const std::string state = StateAtLogin();
    Quit();

    const auto file = _folder / "content/config/Characters.json";
    const std::string characters = ReadFile(file);
    Json faulty = ParseJson(characters);
    // Index 1 is the second row, which the expected message counts as row 2.
    faulty[1].erase("_Planet");
    WriteFileAtomically(file, WriteJson(faulty));
    EXPECT_THAT([&] { Launch(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(R"(section "Characters", row 2, key "_Planet")")));
    // Launch can throw with _game already set; this closes that game and does nothing if there is
    // none.
    Quit();

    WriteFileAtomically(file, characters);
    Launch();
    // Equal states show that the failed launch and its closing did not overwrite the saved
    // progress.
    EXPECT_EQ(StateAtLogin(), state);
}

} // namespace

} // namespace Duskmere::Testing
