/*
 * Starts the program: reads the host options from the command line and plays in a window.
 */
#include "app/host/CommandLine.h"
#include "app/host/HostOptions.h"
#include "app/host/WindowedPlay.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

int main(int argc, char** argv) {
    CLI::App commandLine("Duskmere: a story of a city at dusk.", "duskmere");
    return Duskmere::RunProgram(commandLine, [&] {
        Duskmere::HostOptions options;
        AddHostOptions(commandLine, options);
        // Must follow AddHostOptions, which registers the options that parsing fills.
        commandLine.parse(argc, argv);
        PlayInWindow(options);
        return EXIT_SUCCESS;
    });
}
