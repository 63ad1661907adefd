#pragma once

#include "foundation/game/console/IGameConsoleService.h"

namespace Duskmere {

/// The console of a build for players: it accepts commands, keeps none and runs none.
class GameConsoleService final : public Object, public IGameConsoleService {
public:
    void AddCheatCommand(const std::string&, CheatCommand, const std::string&, const std::string&) override {}
    void RemoveCheatCommand(const std::string&) override {}
    void ExecuteCheatCommand(const std::string&) override {}
    std::vector<CheatCommandData> CheatCommandsData() const override { return {}; }
};

} // namespace Duskmere
