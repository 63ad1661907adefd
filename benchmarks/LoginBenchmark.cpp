#include "app/host/Game.h"
#include "backend/Content.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/container/Container.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <regex>
#include <set>

namespace Duskmere {
namespace {

using namespace Platform;
using Seconds = std::chrono::duration<double>;

/// The sections whose rows are copied, and the numbers that order their rows, which each copy moves on.
constexpr std::array CopiedSections{"MainStory", "ContactStories", "Characters"};
constexpr std::array OrderingKeys{"_BookN"};
/// The cells that name a book, chapter, mission, action or character.
const std::regex NamingKey("_(BookID|ChapterID|MID|A[0-9]+ID|CharacterID)");

std::set<std::string> NamesIn(const Json& config) {
    std::set<std::string> names;
    for (const char* section : CopiedSections) {
        for (const Json& row : MemberOf(config, section)) {
            for (const auto& [key, cell] : row.items()) {
                if (cell.is_string() && std::regex_match(key, NamingKey)) {
                    names.insert(cell.get<std::string>());
                }
            }
        }
    }
    return names;
}

/// The row with every name of the copied sections made that of its copy, so that references stay within the copy.
Json CopyOf(Json row, const std::set<std::string>& names, int copy, int booksPerCopy) {
    for (auto& [key, cell] : row.items()) {
        if (cell.is_string() && names.contains(cell.get<std::string>())) {
            cell = cell.get<std::string>() + "Copy" + std::to_string(copy);
        } else if (std::ranges::find(OrderingKeys, key) != OrderingKeys.end()) {
            cell = cell.get<int>() + copy * booksPerCopy;
        }
    }
    return row;
}

int BooksIn(const Json& mainStory) {
    int books = 0;
    for (const Json& row : mainStory) {
        books = std::max(books, MemberOr(row, "_BookN", 0));
    }
    return books;
}

/// The sample's content with its missions and characters, and the new player's characters, there `copies` times.
Backend::Content Multiplied(const Backend::Content& sample, int copies) {
    Backend::Content content = sample;
    const std::set<std::string> names = NamesIn(sample.Config);
    const int books = BooksIn(MemberOf(sample.Config, "MainStory"));
    for (int copy = 1; copy < copies; ++copy) {
        for (const char* section : CopiedSections) {
            for (const Json& row : MemberOf(sample.Config, section)) {
                content.Config[section].push_back(CopyOf(row, names, copy, books));
            }
        }
        for (const auto& [character, state] : MemberOf(sample.NewPlayer, "CharacterServiceUserData").items()) {
            content.NewPlayer["CharacterServiceUserData"][character + "Copy" + std::to_string(copy)] = state;
        }
    }
    return content;
}

/// The game up to the moment of its login: the project's context and the feature services, listening.
class GameBeforeLogin {
public:
    explicit GameBeforeLogin(const std::filesystem::path& profile)
        : _game(OptionsFor(profile), {.Clock = std::make_shared<ManualClock>(),
                                      .Random = std::make_shared<SeededRandom>(1),
                                      .Display = std::make_shared<WindowlessDisplay>(),
                                      .Audio = std::make_shared<SilentAudioOutput>()}) {
        SceneManager& scenes = _game.GetEngine().Scenes();
        scenes.OpenProjectContext("ProjectContext");
        scenes.LoadScene("Static", LoadSceneMode::Additive);
        _game.Step(0);
    }

    /// How long every listener takes over the login data.
    double TimeLogin(const Backend::Content& content) {
        LoginDataEvent login{.ConfigData = std::make_shared<Json>(content.Config),
                             .PlayerData = std::make_shared<Json>(content.NewPlayer),
                             .PlayerId = "Reader"};
        IEventBus& bus = *_game.GetEngine().Scenes().ProjectContainer().Resolve<IEventBus>();
        const auto start = std::chrono::steady_clock::now();
        bus.DispatchSync(std::move(login));
        return Seconds(std::chrono::steady_clock::now() - start).count();
    }

private:
    static HostOptions OptionsFor(const std::filesystem::path& profile) {
        HostOptions options;
        options.Profile = profile;
        // Nothing is sent, so no backend has to listen there.
        options.Backend = "127.0.0.1:9";
        return options;
    }

    Game _game;
};

/// Times the login's handling by every feature with so many times the sample's missions and characters, and reports
/// that against the sample's own.
void HandleLogin(benchmark::State& state) {
    const auto profile = std::filesystem::temp_directory_path() / ("duskmere-login-" + std::to_string(getpid()));
    const Backend::Content sample = Backend::Content::Load(HostOptions().Content);
    const Backend::Content multiplied = Multiplied(sample, static_cast<int>(state.range()));
    const auto timeLogin = [&](const Backend::Content& content) {
        std::filesystem::remove_all(profile);
        return GameBeforeLogin(profile).TimeLogin(content);
    };

    double withCopies = 0;
    double alone = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = timeLogin(multiplied);
        state.SetIterationTime(seconds);
        withCopies += seconds;
        alone += timeLogin(sample);
    }
    std::filesystem::remove_all(profile);
    state.counters["times_sample"] = withCopies / alone;
}
BENCHMARK(HandleLogin)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace Duskmere
