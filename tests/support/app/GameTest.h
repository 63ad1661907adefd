#pragma once

#include "backend/LocalBackend.h"
#include "driver/Driver.h"
#include "driver/LoggedErrors.h"
#include "support/app/UnreliableNetwork.h"
#include "support/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Duskmere::Testing {

/// The whole game, with its own profile and local backend, played by the driver's commands. A logged error that no
/// "allow-error" excuses fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Carries out commands, one a line, and gives the last answer. It opens the game first if that is closed. A
    /// command that fails ends the test.
    Platform::Json Play(std::string_view script);

    /// The answer to one command, which may fail.
    Platform::Json Try(std::string_view command);

    /// As the window's button does. The next command opens the game again on the same profile, and the wall clock goes
    /// on from where it was.
    void Close();
    /// The game gets no warning, and nothing that it still sends arrives.
    void Kill();
    /// Whether it has closed since it was opened, as it does by itself when it cannot go on.
    bool HasClosed() const;

    /// A service that the newest scene can see, or failing that an older one.
    template <class Service>
    Service& Get() {
        for (Platform::Container* context : Contexts()) {
            if (const auto service = context->TryResolve<Service>()) {
                return *service;
            }
        }
        return OpenGame().GetSession().Get<Service>();
    }

    /// What the backend has stored for the player; null before the first save.
    Platform::Json SavedState() const;
    /// The analytics payloads that the backend has stored, oldest first.
    std::vector<Platform::Json> ReceivedEvents() const;

    /// Changes a file of the backend's content, such as "new-player.json", for this test alone. It counts from the
    /// next opening.
    void EditContent(const std::filesystem::path& file, const std::function<void(Platform::Json&)>& edit);

    /// From the next opening, the content is served as a backend elsewhere would serve it: without the local backend's
    /// check, so that the game's own defences meet what that check refuses. Call it after the last `EditContent`.
    void ServeContentUnchecked();

    /// The ways in which a player's copy of the game can hold a bad file.
    enum class AssetDamage { RandomBytes, Emptied, Deleted, FolderInItsPlace };

    /// Damages a file of the game's assets, such as "Art/Splash/Splash.svg", for this test alone. It counts from the
    /// next opening. The random bytes are the same in every run.
    void DamageAsset(const std::filesystem::path& file, AssetDamage damage);

    /// The player has accepted the terms already and skipped the tutorials, which counts the first story as played, so
    /// the game opens on the hub and not on that story.
    void SkipTerms();
    void SkipTutorials();

    /// Starts in a scene of tests/assets instead of booting.
    void UseFixtureScene(std::string scene);

    Driving::Driver& OpenGame();

    Platform::Testing::TemporaryFolder Folder;
    Driving::LoggedErrors Errors;
    /// Read at each opening.
    Driving::SessionOptions Options;
    std::shared_ptr<UnreliableNetwork> Network = std::make_shared<UnreliableNetwork>();

private:
    std::vector<Platform::Container*> Contexts();
    std::optional<std::string> QueryBackend(const char* sql) const;
    void Release();

    std::unique_ptr<Driving::Driver> _driver;
    std::unique_ptr<Backend::LocalBackend> _uncheckedBackend;
};

} // namespace Duskmere::Testing
