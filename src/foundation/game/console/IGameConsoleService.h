#pragma once

#include "foundation/game/EventBase.h"

#include <functional>
#include <string>
#include <vector>

namespace Duskmere {

/// Takes the text that followed the command's name.
using CheatCommand = std::function<void(const std::string& arguments)>;

struct CheatCommandData {
    std::string CommandName;
    CheatCommand Delegate;
    std::string CommandDescription;
    std::string UsageExample;
    bool HasParameters = false;
};

/// Tells an open console that its commands have changed.
struct GameConsoleCheatCommandsUpdated : EventBase {};

/// The commands that features offer to the debug console.
class IGameConsoleService {
public:
    virtual ~IGameConsoleService() = default;

    virtual void AddCheatCommand(const std::string& commandName, CheatCommand callback, const std::string& description,
                                 const std::string& usageExample) = 0;
    virtual void RemoveCheatCommand(const std::string& commandName) = 0;
    virtual void ExecuteCheatCommand(const std::string& argsInput) = 0;
    virtual std::vector<CheatCommandData> CheatCommandsData() const = 0;
};

} // namespace Duskmere
