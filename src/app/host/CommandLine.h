#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace Duskmere {

struct HostOptions;

/// Adds the options that the game and the driver share.
void AddHostOptions(CLI::App& commandLine, HostOptions& options);

/// Has large blocks freed back to the system, then runs a program's work, which includes reading the command line, and
/// gives its exit code: 2 with the usage for a command line that is wrong, and 1 with the message for any other
/// failure.
int RunProgram(CLI::App& commandLine, const std::function<int()>& work);

} // namespace Duskmere
