/*
 * Defines the shared command-line options and the frame in which a program runs. Parsing calls the
 * option callbacks, which write into HostOptions; the readers for sizes, cutouts and addresses
 * throw CLI::ValidationError on bad text. RunProgram turns that into the usage exit code, so the
 * parsing has to happen inside the work handed to it.
 */
#include "app/host/CommandLine.h"

#include "app/host/HostOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

namespace Duskmere {

using namespace Platform;

namespace {

constexpr int UsageError = 2;
/// Rasters and their textures are larger than this; given their own pages, they go back to the system when freed.
constexpr int LargestHeapBlock = 128 << 10;

/// By default the allocator raises this threshold each time a large block is freed, so that later rasters land in the
/// heap, which keeps their pages after they are freed.
void ReturnLargeBlocksToTheSystem() {
    // Setting the threshold by hand also stops the allocator from adjusting it, so it stays at
    // 131072 bytes for the whole run.
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
}

bool IsBetween(const std::optional<int>& number, int least, int most) {
    // Both ends count as inside. An empty optional compares less than any number, so text that did
    // not parse fails the first test.
    return number >= least && number <= most;
}

// "540x960" gives {540, 960}. "540x960x2" is refused for its third part, and "50x960" because 50
// is under the smallest side.
glm::ivec2 ReadSize(const std::string& text) {
    constexpr int Smallest = 100;
    constexpr int Largest = 8192;
    const auto sides = Split(text, 'x');
    const auto isSide = [](const std::string& side) { return IsBetween(TryParse<int>(side), Smallest, Largest); };
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide)) {
        throw CLI::ValidationError("--size", "expected WxH in pixels, such as 540x960");
    }
    return {Parse<int>(sides[0]), Parse<int>(sides[1])};
}

// "100" gives a top of 100 and a bottom of 0; "100,40" sets both. The bands are checked as whole
// numbers, though they are stored as floats.
Insets ReadCutout(const std::string& text) {
    constexpr int Largest = 4096;
    const auto bands = Split(text, ',');
    const auto isBand = [](const std::string& band) { return IsBetween(TryParse<int>(band), 0, Largest); };
    if (bands.empty() || bands.size() > 2 || !std::ranges::all_of(bands, isBand)) {
        throw CLI::ValidationError("--cutout", "expected TOP or TOP,BOTTOM in pixels, such as 100");
    }
    return {.Top = Parse<float>(bands[0]), .Bottom = bands.size() == 2 ? Parse<float>(bands[1]) : 0};
}

std::string ReadAddress(const std::string& text) {
    constexpr int LastPort = 65535;
    // The last colon divides host from port, so "localhost:8080" is tested on "8080". A colon at
    // position 0 means the host is empty, and the characters refused below keep out a full URL,
    // such as one with a scheme or a path.
    const auto colon = text.rfind(':');
    if (colon == 0 || colon == std::string::npos || text.find_first_of("/@?# ") != std::string::npos ||
        !IsBetween(TryParse<int>(text.substr(colon + 1)), 1, LastPort)) {
        throw CLI::ValidationError("--backend", "expected HOST:PORT");
    }
    return text;
}

CLI::Option* AddText(CLI::App& commandLine, std::string name, std::string help,
                     const std::function<void(const std::string&)>& take) {
    return commandLine.add_option_function<std::string>(std::move(name), take, std::move(help));
}

} // namespace

// The callbacks keep a reference to the options and run during parsing, so the options must
// outlive it. An option that is not given leaves its field untouched.
void AddHostOptions(CLI::App& commandLine, HostOptions& options) {
    commandLine.set_version_flag("--version", "Duskmere " + AppVersion());
    AddText(commandLine, "--profile", "Folder for the player's files (default: the XDG data folder)",
            [&](const auto& text) { options.Profile = text; })
        ->type_name("DIR");
    AddText(commandLine, "--backend", "The backend to play against (default: a local one, inside the game)",
            [&](const auto& text) { options.Backend = ReadAddress(text); })
        ->type_name("HOST:PORT");
    AddText(commandLine, "--ca-file", "Certificates to trust for --backend (default: the system's)",
            [&](const auto& text) { options.CaFile = text; })
        ->check(CLI::ExistingFile)
        ->option_text("PEM");
    AddText(commandLine, "--content", "What the local backend serves: config/ and new-player.json",
            [&](const auto& text) { options.Content = text; })
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    AddText(commandLine, "--size", "The size of the screen, in pixels", [&](const auto& text) {
        options.Size = ReadSize(text);
    })->type_name("WxH");
    AddText(commandLine, "--cutout",
            "What a phone's notch would hide at the top, and at the bottom, in pixels (shown black)",
            [&](const auto& text) { options.Cutout = ReadCutout(text); })
        ->type_name("TOP[,BOTTOM]");
    commandLine.add_flag_callback(
        "--verbose", [] { Log::SetPrintedLevel(LogLevel::Debug); },
        "Print the log's debug lines too, such as each step of a battle");
}

int RunProgram(CLI::App& commandLine, const std::function<int()>& work) {
    ReturnLargeBlocksToTheSystem();
    commandLine.failure_message(CLI::FailureMessage::help);
    try {
        // ParseError is itself a std::exception, so it has to be caught first, or a wrong command
        // line would exit with 1.
        return work();
    } catch (const CLI::ParseError& error) {
        // --help and --version also arrive here as exceptions. exit() prints their text and
        // returns 0, which stays a success; its other codes all become 2.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : UsageError;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace Duskmere
