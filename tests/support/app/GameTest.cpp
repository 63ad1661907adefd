/*
 * Plays a whole game from a test's script, opening it on demand and opening it again once it has
 * quit. Commands pass through OpenGame, which builds a driver from Options when none is running,
 * so changes to Options, content or assets count from the next opening. Release ends each run and
 * carries its clock over in Options.StartTime, while the profile in Folder stays. Errors and
 * Network are shared by all openings of one test, and the destructor judges the errors at the end.
 */
#include "support/app/GameTest.h"

#include "backend/Database.h"
#include "platform/device/Files.h"
#include "platform/scene/SceneManager.h"

namespace Duskmere::Testing {

using namespace Platform;

GameTest::GameTest() {
    Options.Host.Profile = Folder / "profile";
    Options.StartTime = ManualClock().UtcNow();
}

// The game closes before the check, so that errors logged while it quits count too.
GameTest::~GameTest() {
    Close();
    EXPECT_THAT(Errors.NotAllowed(), testing::IsEmpty()) << "Errors were logged";
}

Json GameTest::Play(std::string_view script) {
    Json answer;
    for (const std::string& line : Split(script, '\n')) {
        // Lines that hold no command are skipped; a script without any gives a null answer and
        // does not open the game.
        if (!Driving::Driver::IsCommand(line)) {
            continue;
        }
        answer = Try(line);
        if (answer.at("ok") == false) {
            // The state is asked of the driver itself and not through Try, which would open a
            // fresh game if the failing command had made this one quit.
            throw Driving::CommandError(Format("'{0}' failed: {1} in {2}", Trim(line), answer.at("error").dump(),
                                               _driver->Execute("state").dump()));
        }
    }
    return answer;
}

Json GameTest::Try(std::string_view command) {
    return OpenGame().Execute(command);
}

void GameTest::Close() {
    if (_driver) {
        _driver->GetSession().GetGame().Quit();
        Release();
    }
}

void GameTest::Kill() {
    // The token outlives Release, so requests sent while the driver is being torn down are cut off
    // as well.
    const Subscription cut = Network->CutOffEverything();
    Release();
}

bool GameTest::HasClosed() const {
    // True only while the driver of a game that quit by itself is still held; after Close, or
    // after the next command has reopened the game, it is false.
    return _driver && _driver->GetSession().GetGame().HasQuit();
}

Json GameTest::SavedState() const {
    return ParseJson(QueryBackend("SELECT state FROM players").value_or("null"));
}

std::vector<Json> GameTest::ReceivedEvents() const {
    // The aggregate gives one row even when there are no events, an empty array, so the value
    // below is there. The json() call keeps each payload an object instead of a quoted string.
    const auto events =
        QueryBackend("SELECT json_group_array(json(payload)) FROM (SELECT * FROM events ORDER BY number)");
    return ParseJson(events.value()).get<std::vector<Json>>();
}

void GameTest::EditContent(const std::filesystem::path& file, const std::function<void(Json&)>& edit) {
    // The first edit copies the content into the test's own folder; later edits find Options
    // pointing there and build on the earlier ones.
    if (const auto ownContent = Folder / "content"; Options.Host.Content != ownContent) {
        copy(Options.Host.Content, ownContent, std::filesystem::copy_options::recursive);
        Options.Host.Content = ownContent;
    }
    Json json = ParseJson(ReadFile(Options.Host.Content / file));
    edit(json);
    WriteFileAtomically(Options.Host.Content / file, json.dump(1));
}

void GameTest::DamageAsset(const std::filesystem::path& file, AssetDamage damage) {
    // Only the front folder is copied and damaged, once for each test, so the shared assets stay
    // whole.
    if (const auto ownAssets = Folder / "assets"; Options.Host.AssetFolders.front() != ownAssets) {
        copy(Options.Host.AssetFolders.front(), ownAssets, std::filesystem::copy_options::recursive);
        Options.Host.AssetFolders.front() = ownAssets;
    }
    const auto path = Options.Host.AssetFolders.front() / file;
    ASSERT_TRUE(exists(path)) << path << " is no asset";
    switch (damage) {
    case AssetDamage::RandomBytes: {
        std::string bytes(500, '\0');
        // The seed is fixed and the arithmetic wraps at 32 bits, so the bytes repeat in every run.
        // The first step gives 87628868, whose top byte is 5.
        std::uint32_t state = 12345;
        for (char& byte : bytes) {
            state = state * 1664525 + 1013904223;
            byte = static_cast<char>(state >> 24);
        }
        WriteFileAtomically(path, bytes);
        break;
    }
    case AssetDamage::Emptied: WriteFileAtomically(path, ""); break;
    case AssetDamage::Deleted: std::filesystem::remove(path); break;
    case AssetDamage::FolderInItsPlace:
        // The file has to go first, since a folder cannot be made while a file holds its name.
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        break;
    }
}

void GameTest::SkipTerms() {
    EditContent("new-player.json", [](Json& player) { player["GameUserDataService"] = Json::array({true}); });
    SkipTutorials();
}

void GameTest::SkipTutorials() {
    EditContent("new-player.json", [](Json& player) {
        player["TutorialManagerUserData"] = Json::array({"FirstMission", "FirstShop", "FirstBattle", "TheEnd"});
    });
}

void GameTest::ServeContentUnchecked() {
    // This backend keeps its data in the same folder that QueryBackend reads, so SavedState and
    // ReceivedEvents work with it too.
    _uncheckedBackend = std::make_unique<Backend::LocalBackend>(Backend::BackendOptions{
        .DataFolder = Options.Host.DataFolder() / "backend", .ContentFolder = Options.Host.Content});
    Options.Host.Backend = _uncheckedBackend->Address();
    Options.Host.CaFile = _uncheckedBackend->CertificateFile();
}

void GameTest::UseFixtureScene(std::string scene) {
    // Added at the back, because DamageAsset takes the front folder for the game's own assets.
    Options.Host.AssetFolders.emplace_back("tests/assets");
    Options.Host.FirstScene = std::move(scene);
}

Driving::Driver& GameTest::OpenGame() {
    if (_driver && _driver->GetSession().GetGame().HasQuit()) {
        Release();
    }
    if (!_driver) {
        // The wrapper goes into a copy. Set on Options itself, it would replace the test's own
        // Adjust and then call itself without end.
        Driving::SessionOptions options = Options;
        options.Adjust = [this](Engine& engine) {
            // The engine's client is resolved before Network is bound in its place; otherwise
            // Network could be given itself to send through.
            Network->ConnectTo(engine.Services().Resolve<IHttpClient>());
            engine.Services().BindInstance(Network).As<IHttpClient>();
            // The test's own adjustment comes last and finds Network already bound.
            if (Options.Adjust) {
                Options.Adjust(engine);
            }
        };
        _driver = std::make_unique<Driving::Driver>(options, Errors);
    }
    return *_driver;
}

std::vector<Container*> GameTest::Contexts() {
    std::vector<Container*> contexts;
    for (const auto& scene : OpenGame().GetSession().GetGame().GetEngine().Scenes().LoadedScenes()) {
        // Putting each scene in front reverses the order of LoadedScenes, so Get asks the last one
        // listed first.
        contexts.insert(contexts.begin(), &scene->GetContainer());
    }
    return contexts;
}

std::optional<std::string> GameTest::QueryBackend(const char* sql) const {
    return Backend::Database(Options.Host.DataFolder() / "backend/players.sqlite", "").Run(sql);
}

void GameTest::Release() {
    if (_driver) {
        // The clock belongs to the driver's session, so it is read before the driver goes.
        Options.StartTime = _driver->GetSession().Clock().UtcNow();
        _driver = nullptr;
    }
}

} // namespace Duskmere::Testing
