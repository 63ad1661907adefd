/*
 * Runs the local backend as a command-line program until it is interrupted. The options are parsed
 * into BackendOptions, the server is started from them, and its address and certificate are
 * printed for whoever launched it.
 */
#include "backend/LocalBackend.h"
#include "foundation/game/config/ConfigDescription.h"
#include "platform/json/TableRules.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

using namespace Duskmere::Backend;

constexpr int UsageError = 2;

void ServeUntilInterrupted(const BackendOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);

    // Lives until the function returns, so it is destroyed after the signal has arrived and not by
    // the signal itself.
    const LocalBackend backend(options);
    fmt::print("address: {}\ncertificate: {}\n", backend.Address(), absolute(backend.CertificateFile()).string());
    // Output to a pipe is buffered, and without the flush a waiting script might not see the
    // address while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&interrupts, &received);
}

} // namespace

int main(int argc, char** argv) {
    BackendOptions options{.ContentFolder = "content",
                           .ContentRules =
                               std::make_shared<const Platform::TableRules>(Duskmere::DescribeConfiguration())};
    CLI::App commandLine("The Duskmere backend, on loopback. Give the game its address and certificate as --backend "
                         "and --ca-file.");
    commandLine.add_option("--data", options.DataFolder, "Folder for the players and the certificate")->required();
    commandLine.add_option("--port", options.Port, "Port to listen on (default: any free one)")
        ->check(CLI::Range(0, 65535));
    commandLine.add_option("--content", options.ContentFolder, "Folder with config/ and new-player.json")
        ->capture_default_str();
    commandLine.failure_message(CLI::FailureMessage::help);

    try {
        // Asking for help also ends in a ParseError. For that one exit returns 0, which counts as
        // success; for real mistakes the result is UsageError. Its handler must come before the
        // one for std::exception, its base.
        commandLine.parse(argc, argv);
        ServeUntilInterrupted(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : UsageError;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
