#pragma once

#include <string>
#include <vector>

namespace Duskmere {

class Game;
struct HostOptions;

/// Everything that is wrong with the assets, and with the content that the local backend serves, as "file:line: fault".
/// The game need not have started.
std::vector<std::string> FindAssetFaults(Game& game, const HostOptions& options);

} // namespace Duskmere
