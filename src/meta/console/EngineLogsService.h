#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/crash/ICrashReporter.h"
#include "foundation/game/console/IGameConsoleService.h"
#include "meta/console/ILogsService.h"
#include "platform/container/Roles.h"
#include "platform/core/Log.h"
#include "platform/device/IDevice.h"
#include "platform/device/SettingsStore.h"

namespace Duskmere {

/// The in-app log of a build for players, which records nothing, and the console's commands for logs and crashes. It
/// also sends whatever is written to `std::clog` into the client's log.
class EngineLogsService final : public Object, public ILogsService, public IDisposable {
public:
    static constexpr char CommandThrowException[] = "throw_exception";
    static constexpr char CommandForceCrash[] = "force_crash";
    static constexpr char CommandCleanLocalData[] = "clean_local_data";
    static constexpr char CommandCleanLogs[] = "clean_logs";
    static constexpr char CommandCopyLogs[] = "copy_logs";

    EngineLogsService(Handle<IEventBus> eventBus, Handle<IGameConsoleService> gameConsoleService,
                      Handle<ICrashReporter> crashReporter, Handle<IDevice> device, Handle<ISettingsStore> settings);

    /// A stack trace, which only an exception has, goes on a line after the message.
    static LogData FromEngineLog(const std::string& logString, const std::optional<std::string>& stackTrace,
                                 LogLevel type);

    const std::vector<LogData>& Logs() const override { return _logs; }
    void Dispose() override;

private:
    class EngineDebugTraceListener;

    void AddCommand(const char* name, void (EngineLogsService::*action)(), const char* description);
    void ThrowException();
    void ForceCrash();
    void ClearData() { _settings->DeleteAll(); }
    void CleanLogs();
    void CopyLogs();

    Handle<IEventBus> _eventBus;
    Handle<IGameConsoleService> _gameConsoleService;
    Handle<ICrashReporter> _crashReporter;
    Handle<IDevice> _device;
    Handle<ISettingsStore> _settings;
    std::vector<LogData> _logs;
};

} // namespace Duskmere
