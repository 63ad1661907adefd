#pragma once

#include "foundation/game/console/IGameConsoleService.h"
#include "platform/core/Object.h"

#include <map>

namespace Duskmere::Testing {

/// A console that lets a test run the commands that it was offered.
class CommandKeepingConsole final : public Platform::Object, public IGameConsoleService {
public:
    std::map<std::string, CheatCommand> Commands;

    void AddCheatCommand(const std::string& name, CheatCommand command, const std::string&,
                         const std::string&) override {
        Commands[name] = std::move(command);
    }
    void RemoveCheatCommand(const std::string& name) override { Commands.erase(name); }
    void ExecuteCheatCommand(const std::string&) override {}
    std::vector<CheatCommandData> CheatCommandsData() const override { return {}; }
};

} // namespace Duskmere::Testing
