/*
 * Fills the console's bindable lists from the command and log services and runs the commands
 * chosen or typed. Each list is rebuilt from scratch when its event arrives, so items are replaced
 * and never updated in place. A button and the command line share one path: both go through
 * InputCommand and ExecuteInputCommand.
 */
#include "meta/console/GameConsoleViewModel.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <fmt/chrono.h>

namespace Duskmere {

void LogItem::Describe(TypeBuilder<LogItem>& type) {
    type.Base<BindableObject>();
    type.Properties<&LogItem::Message, &LogItem::HexTextColor>();
}

std::shared_ptr<LogItem> LogItem::FromLogData(const LogData& entry) {
    using enum LogData::LogLevel;
    const auto item = std::make_shared<LogItem>();
    // Levels other than Error and Warning come out white.
    item->HexTextColor = entry.Level == Error ? "#ff0000" : entry.Level == Warning ? "#ffc900" : "#FFFFFF";
    // Taking whole days from whole seconds leaves the time since midnight: 3 days and 01:02:03
    // gives 01:02:03. Rounding down keeps it from going negative, and dropping fractions keeps
    // them out of %S.
    const auto timeOfDay = floor<std::chrono::seconds>(entry.When) - floor<std::chrono::days>(entry.When);
    item->Message = fmt::format("[{:%H:%M:%S}] {}", timeOfDay, entry.Message);
    return item;
}

void CheatCommandItem::Describe(TypeBuilder<CheatCommandItem>& type) {
    using Self = CheatCommandItem;
    type.Base<BindableObject>();
    type.Properties<&Self::CommandName, &Self::CommandDescription, &Self::UsageExample, &Self::HasParameters,
                    &Self::OnButtonClicked>();
}

void GameConsoleViewModel::Describe(TypeBuilder<GameConsoleViewModel>& type) {
    using Self = GameConsoleViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::CheatCommandItems, &Self::LogItems, &Self::InputCommand, &Self::OnInputCommandChanged>();
    // No constructor sets these members, so a newly injected one has to be listed here too.
    type.Inject<&Self::_gameConsoleService, &Self::_logsService, &Self::_appInfoService, &Self::_eventBus>();
}

void GameConsoleViewModel::OnViewReady() {
    Log::Info("App version: " + _appInfoService->Version() + " - Build number: " + _appInfoService->BuildNumber());
}

void GameConsoleViewModel::OnCreate() {
    // The events tell only of later changes, so both lists need this first filling.
    BuildCommandButtons();
    BuildLogLines();
    Hold(_eventBus->Subscribe<GameConsoleCheatCommandsUpdated, LogsChanged>(this));
}

Task<> GameConsoleViewModel::OnEvent(GameConsoleCheatCommandsUpdated) {
    BuildCommandButtons();
    return {};
}

Task<> GameConsoleViewModel::OnEvent(LogsChanged) {
    BuildLogLines();
    return {};
}

void GameConsoleViewModel::BuildCommandButtons() {
    CheatCommandItems->Clear();
    for (const CheatCommandData& command : _gameConsoleService->CheatCommandsData()) {
        const auto item = std::make_shared<CheatCommandItem>();
        item->CommandName = command.CommandName;
        item->CommandDescription = command.CommandDescription;
        item->UsageExample = command.UsageExample;
        item->HasParameters = command.HasParameters;
        // Captures a copy of the command, because the loop's reference is gone by the time the
        // button is pressed.
        item->OnButtonClicked = MakeCommand(this, [this, command] { Choose(command); });
        CheatCommandItems->Add(item);
    }
    // The comparison gives a negative, zero or positive number, not a bool. Lower case on both
    // sides puts "add" before "Zed", which plain character codes would reverse.
    CheatCommandItems->Sort([](const auto& left, const auto& right) {
        return ToLower(left->CommandName.Get()).compare(ToLower(right->CommandName.Get()));
    });
}

void GameConsoleViewModel::BuildLogLines() {
    LogItems->Clear();
    for (const LogData& entry : _logsService->Logs()) {
        LogItems->Add(LogItem::FromLogData(entry));
    }
}

// A command with parameters, say "give", only puts "give " in the input line, ready for the rest
// to be typed. Others run at once. Either way, text already in the line is replaced.
void GameConsoleViewModel::Choose(const CheatCommandData& command) {
    if (command.HasParameters) {
        InputCommand = command.CommandName + " ";
    } else {
        InputCommand = command.CommandName;
        ExecuteInputCommand();
    }
}

void GameConsoleViewModel::ExecuteInputCommand() {
    // An empty line does nothing, but one of spaces alone is still sent.
    if (!InputCommand.Get().empty()) {
        _gameConsoleService->ExecuteCheatCommand(InputCommand);
        // Cleared after the call, so the text stays in place if the command throws.
        InputCommand = "";
    }
}

} // namespace Duskmere
