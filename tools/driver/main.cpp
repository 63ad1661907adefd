/*
 * Reads the options, then either checks the assets or plays commands from a script or standard
 * input, and turns the outcome into the exit status. Control goes from main through ReadArguments
 * to Run, which sets up the profile, the planned faults and the error log before any session
 * exists. The run succeeds only if the commands or the check passed and no error was logged that
 * the commands had not allowed.
 */
#include "app/host/CommandLine.h"
#include "driver/Driver.h"
#include "driver/LoggedErrors.h"
#include "driver/Reports.h"
#include "platform/core/Faults.h"
#include "platform/core/Random.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace Duskmere;
using namespace Duskmere::Driving;
using namespace Platform;

struct Arguments {
    SessionOptions Options;
    std::vector<std::string> ExtraAssets;
    std::string Script;
    bool HasFreshProfile = false;
    bool ChecksAssets = false;
    std::string Fault;
    bool CountsOperations = false;
};

void AddDriverOptions(CLI::App& commandLine, Arguments& arguments) {
    // Options copy these defaults when they are added, so this has to come first. A repeated
    // option then takes its last value instead of being refused, which lets the command line
    // override the script.
    commandLine.option_defaults()->take_last();
    AddHostOptions(commandLine, arguments.Options.Host);
    commandLine.add_option("--seed", arguments.Options.Seed, "Decides all chance")->capture_default_str();
    commandLine.add_flag("--realtime", arguments.Options.IsRealTime, "Play at the pace of the real clock");
    commandLine.add_flag("--window", arguments.Options.IsInWindow, "Paint every frame in a window, to measure it");
    commandLine.add_flag("--check-assets", arguments.ChecksAssets, "Print every fault of the assets and the content");
    commandLine.add_flag("--fresh-profile", arguments.HasFreshProfile, "Be a new player, and keep nothing");
    commandLine.add_option("--fail", arguments.Fault, "Fail an operation: SEAM:N, or SEAM:N+ from N on, then :KIND");
    commandLine.add_flag("--count-operations", arguments.CountsOperations, "Count what passes each seam of --fail");
    commandLine.add_option("--scene", arguments.Options.Host.FirstScene, "The scene to start in")
        ->capture_default_str();
    // Each --assets takes a single folder, so a script named after it is not taken for another
    // one. All the folders given are kept, unlike the values of the other options.
    commandLine.add_option("--assets", arguments.ExtraAssets, "A folder of assets that adds to the game's")
        ->allow_extra_args(false)
        ->take_all()
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("SCRIPT", arguments.Script, "Commands, one a line (default: standard input)")
        ->check(CLI::ExistingFile);
}

/// A script's first line may give options after "#!". Those of the command line come after them, and so prevail.
void ReadArguments(CLI::App& commandLine, Arguments& arguments, int argc, char** argv) {
    // The first pass is needed to learn which script to open. Without a script, the read fails and
    // leaves the first line empty, so there is no second pass.
    commandLine.parse(argc, argv);
    std::string firstLine;
    std::getline(std::ifstream(arguments.Script), firstLine);
    if (firstLine.starts_with("#!")) {
        std::vector<std::string> words = Split(firstLine.substr(2), ' ');
        std::erase(words, "");
        // With "#! --seed 5" in the script and "--seed 7 play.txt" on the command line, the words
        // are --seed 5 --seed 7 play.txt, and the seed is 7.
        words.insert(words.end(), argv + 1, argv + argc);
        // CLI11 expects a vector of words in reverse, the last one first.
        commandLine.parse(std::vector<std::string>(words.rbegin(), words.rend()));
    }
    // Waits until both passes are over, so that each folder is added only once.
    std::ranges::copy(arguments.ExtraAssets, std::back_inserter(arguments.Options.Host.AssetFolders));
}

/// The profile is removed when the token goes.
Subscription UseFreshProfile(HostOptions& options) {
    options.Profile = std::filesystem::temp_directory_path() / ("duskmere-" + NewGuid());
    // The token holds its own copy of the path, and a failed removal is ignored rather than thrown
    // while the program winds down.
    return Subscription([folder = *options.Profile] {
        std::error_code ignored;
        remove_all(folder, ignored);
    });
}

std::string OneLine(const Json& json) {
    // An indent of -1 keeps the answer on one line, so each command gets one line back. Bytes that
    // are not valid UTF-8 are replaced, where the default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// False when a command failed. That ends a script, but not someone who is typing.
bool Play(const Arguments& arguments, LoggedErrors& errors) {
    const bool isScripted = !arguments.Script.empty();
    std::ifstream script(arguments.Script);
    Driver driver(arguments.Options, errors);
    Game& game = driver.GetSession().GetGame();
    bool hasPassed = true;
    std::string line;
    // The number also counts the lines skipped as no command, so that the failure message points
    // at the right line of the script.
    for (int number = 1; !game.HasQuit() && std::getline(isScripted ? script : std::cin, line); ++number) {
        if (!Driver::IsCommand(line)) {
            continue;
        }
        const Json answer = driver.Execute(line);
        // The flush matters to a program that waits at the other end of a pipe for the answer
        // before it sends its next command.
        std::cout << OneLine(answer) << std::endl;
        // One failure sticks: someone typing can go on, but the run still counts as failed.
        hasPassed &= answer.at("ok").get<bool>();
        if (!hasPassed && isScripted) {
            fmt::print(stderr, "{}:{}: '{}' failed in {}\n", arguments.Script, number, line,
                       OneLine(driver.Execute("state")));
            break;
        }
    }
    game.Quit();
    return hasPassed;
}

int Run(Arguments& arguments) {
    const bool keepsNothing = arguments.HasFreshProfile || arguments.ChecksAssets;
    // Declared before the session is made inside the calls below, so the folder is removed only
    // after the game that uses it has gone.
    const Subscription profile = keepsNothing ? UseFreshProfile(arguments.Options.Host) : Subscription();
    if (!arguments.Fault.empty() || arguments.CountsOperations) {
        // Starts before the session, so operations during the game's startup are counted too. An
        // empty plan serves when only the count is wanted.
        Faults::Start(arguments.Fault.empty() ? Faults::Plan() : Faults::ReadPlan(arguments.Fault));
    }
    // Listens before the game is built, and is read after the session has been destroyed, so
    // errors from startup and shutdown count as well.
    LoggedErrors errors;
    const bool hasPassed =
        arguments.ChecksAssets ? PrintAssetFaults(arguments.Options, std::cout) : Play(arguments, errors);
    const std::vector<std::string> unexpected = errors.NotAllowed();
    if (!unexpected.empty()) {
        fmt::print(stderr, "Errors logged and not allowed: {}. The first: {}\n", unexpected.size(), unexpected.front());
    }
    return hasPassed && unexpected.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Duskmere without a window. docs/testing.md lists the commands.", "duskmere-driver");
    return RunProgram(commandLine, [&] {
        Arguments arguments;
        AddDriverOptions(commandLine, arguments);
        ReadArguments(commandLine, arguments, argc, argv);
        return Run(arguments);
    });
}
