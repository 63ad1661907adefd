/*
 * Declares the console's view model and the items its two lists hold. Views bind to the
 * properties, while the private methods fill the lists from the injected services and answer their
 * events. InputCommand is the state shared by the buttons and the command line.
 */
#pragma once

#include "databinding/Bindables.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/appinfo/IAppInfoService.h"
#include "foundation/game/console/IGameConsoleService.h"
#include "meta/console/ILogsService.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

// Has no fields: the console needs nothing from whoever opens it.
struct GameConsolePopupScreenModelData final : IScreenData {};

/// One line of the console's log.
class LogItem final : public BindableObject {
public:
    Property<std::string> Message{this, "Message"};
    // A "#rrggbb" string picked from the entry's level.
    Property<std::string> HexTextColor{this, "HexTextColor"};

    static void Describe(TypeBuilder<LogItem>& type);
    // Returns a new item holding copies, so later changes to the entry do not reach it.
    static std::shared_ptr<LogItem> FromLogData(const LogData& entry);
};

/// One button of the console.
class CheatCommandItem final : public BindableObject {
public:
    Property<std::string> CommandName{this, "CommandName"};
    Property<std::string> CommandDescription{this, "CommandDescription"};
    Property<std::string> UsageExample{this, "UsageExample"};
    // For display only. What a press does depends on the flag in the command data captured by the
    // button, so changing this does not alter it.
    Property<bool> HasParameters{this, "HasParameters"};
    // Has no action until BuildCommandButtons assigns one.
    CommandProperty OnButtonClicked{this, "OnButtonClicked"};

    static void Describe(TypeBuilder<CheatCommandItem>& type);
};

/// The debug console: a button for each command, the in-app log and a command line. Nothing in the game opens it.
class GameConsoleViewModel final : public ViewModelBase,
                                   IEventListener<GameConsoleCheatCommandsUpdated>,
                                   IEventListener<LogsChanged> {
public:
    ListProperty<std::shared_ptr<CheatCommandItem>> CheatCommandItems{this, "CheatCommandItems"};
    ListProperty<std::shared_ptr<LogItem>> LogItems{this, "LogItems"};
    Property<std::string> InputCommand{this, "InputCommand"};
    // Bound to ExecuteInputCommand from the start, so it needs no set-up in OnCreate.
    CommandProperty OnInputCommandChanged{this, "OnInputCommandChanged", &GameConsoleViewModel::ExecuteInputCommand};

    static void Describe(TypeBuilder<GameConsoleViewModel>& type);

    void OnViewReady() override;

private:
    void OnCreate() override;
    Task<> OnEvent(GameConsoleCheatCommandsUpdated event) override;
    Task<> OnEvent(LogsChanged event) override;

    // Clears the list first, so calling it again leaves no duplicates.
    void BuildCommandButtons();
    void BuildLogLines();
    void Choose(const CheatCommandData& command);
    void ExecuteInputCommand();

    Injected<IGameConsoleService> _gameConsoleService;
    Injected<ILogsService> _logsService;
    Injected<IAppInfoService> _appInfoService;
    Injected<IEventBus> _eventBus;
};

/// Marks the console's node.
class GameConsoleController final : public Component {};

} // namespace Duskmere
