/*
 * Registers the console commands for logs and crashes, and routes std::clog into the client's log.
 * The constructor adds the commands and Dispose removes them by the same names. Log text written
 * to std::clog goes straight to Log::Info and does not pass through _logs, the list that CleanLogs
 * and CopyLogs work on.
 */
#include "meta/console/EngineLogsService.h"

#include "platform/core/Errors.h"

#include <iostream>
#include <mutex>

namespace Duskmere {

namespace {

// Folds four engine levels into three, with Debug counted as Info.
LogData::LogLevel LevelOf(LogLevel type) {
    switch (type) {
    case LogLevel::Debug:
    case LogLevel::Info: return LogData::LogLevel::Info;
    case LogLevel::Warning: return LogData::LogLevel::Warning;
    case LogLevel::Error: return LogData::LogLevel::Error;
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    throw ArgumentOutOfRangeError("logType");
}

} // namespace

/// Stands behind `std::clog` for as long as it lives, and logs each line.
class EngineLogsService::EngineDebugTraceListener final : public std::streambuf {
public:
    // rdbuf returns the buffer it replaces, which the destructor puts back so that std::clog never
    // points at a destroyed object.
    EngineDebugTraceListener() : _replaced(std::clog.rdbuf(this)) {}
    ~EngineDebugTraceListener() override { std::clog.rdbuf(_replaced); }

private:
    // The buffer has no storage of its own, so every character comes through here. Text is held
    // until its newline: writing "ab\ncd" logs "ab" and keeps "cd" for later. A flush does not
    // send a partial line.
    int_type overflow(int_type character) override {
        const std::scoped_lock lock(_mutex);
        if (character == '\n') {
            Log::Info(std::exchange(_line, {}));
        } else if (character != traits_type::eof()) {
            _line += traits_type::to_char_type(character);
        }
        // Returning eof would mark the stream as failed, so even an eof argument is answered with
        // some other value.
        return traits_type::not_eof(character);
    }

    std::streambuf* _replaced;
    std::mutex _mutex;
    std::string _line;
};

EngineLogsService::EngineLogsService(Handle<IEventBus> eventBus, Handle<IGameConsoleService> gameConsoleService,
                                     Handle<ICrashReporter> crashReporter, Handle<IDevice> device,
                                     Handle<ISettingsStore> settings)
    : _eventBus(std::move(eventBus)), _gameConsoleService(std::move(gameConsoleService)),
      _crashReporter(std::move(crashReporter)), _device(std::move(device)), _settings(std::move(settings)) {
    // Static, so it is installed once, by the first service built, and stays until the program
    // ends. Creating a second service does not stack another listener.
    static EngineDebugTraceListener traceListener;
    AddCommand(CommandThrowException, &EngineLogsService::ThrowException, "Throws a test exception");
    AddCommand(CommandCleanLogs, &EngineLogsService::CleanLogs, "Clean all logs");
    AddCommand(CommandCopyLogs, &EngineLogsService::CopyLogs, "Copy logs to clipboard");
    AddCommand(CommandForceCrash, &EngineLogsService::ForceCrash, "Forces a test crash");
    AddCommand(CommandCleanLocalData, &EngineLogsService::ClearData, "Cleans saved Data");
}

LogData EngineLogsService::FromEngineLog(const std::string& logString, const std::optional<std::string>& stackTrace,
                                         LogLevel type) {
    // Message "Boom" with trace "at X" becomes "Boom\nat X". A trace that is present but empty
    // still adds the line break.
    return {.Message = stackTrace ? logString + "\n" + *stackTrace : logString, .Level = LevelOf(type)};
}

// Must name every command the constructor adds; one left out would stay registered after disposal.
void EngineLogsService::Dispose() {
    for (const char* name :
         {CommandThrowException, CommandCleanLogs, CommandCopyLogs, CommandForceCrash, CommandCleanLocalData}) {
        _gameConsoleService->RemoveCheatCommand(name);
    }
}

void EngineLogsService::AddCommand(const char* name, void (EngineLogsService::*action)(), const char* description) {
    // The typed text is ignored, since none of these commands takes parameters.
    const auto run = [self = Handle(this), action](const std::string&) { std::invoke(action, *self); };
    _gameConsoleService->AddCheatCommand(name, run, description, name);
}

void EngineLogsService::ThrowException() {
    // Left before the throw, as nothing after it would run.
    _crashReporter->AddBreadcrumb("Throwing a Test Exception!");
    throw Error("This is a test exception");
}

void EngineLogsService::ForceCrash() {
    _crashReporter->AddBreadcrumb("Forcing a Test Crash!");
    _device->ForceCrash();
}

void EngineLogsService::CleanLogs() {
    _logs.clear();
    // Sent after the clearing, so a listener that reads Logs() in response finds the list already
    // empty.
    _eventBus->DispatchSync(LogsChanged{});
}

void EngineLogsService::CopyLogs() {
    // Indexed by LogData::LogLevel, so the order must match that enum. A level beyond the three
    // makes at() throw. A warning "Low" is copied as "Warning\nLow\n".
    constexpr std::array LevelNames{"Info", "Warning", "Error"};
    std::string text;
    for (const LogData& entry : _logs) {
        text += fmt::format("{}\n{}\n", LevelNames.at(static_cast<std::size_t>(entry.Level)), entry.Message);
    }
    _device->SetClipboardText(text);
}

} // namespace Duskmere
