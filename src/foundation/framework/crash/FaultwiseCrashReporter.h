#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/crash/ICrashReporter.h"
#include "platform/services/ICrashSdk.h"

namespace Tolvane::Weyrholt::Client {

/// Passes each call on once the crash service has proved to be available, and drops it if it has not. It also leaves
/// breadcrumbs for restarts and for the app's trips to the background.
class FaultwiseCrashReporter final : public Object,
                                     public ICrashReporter,
                                     IEventListener<GameWillRestart>,
                                     IEventListener<WillGoToBackground>,
                                     IEventListener<ReturnedFromBackground> {
public:
    FaultwiseCrashReporter(Handle<IEventBus> eventBus, Handle<ICrashSdk> sdk);

    void AddBreadcrumb(const std::string& text) override;
    void LogException(std::exception_ptr exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

private:
    Task<> OnEvent(GameWillRestart event) override;
    Task<> OnEvent(WillGoToBackground event) override;
    Task<> OnEvent(ReturnedFromBackground event) override;

    Task<> WhenReady(std::function<void(ICrashSdk&)> call);

    Handle<ICrashSdk> _sdk;
    /// Whether the service is available.
    Task<bool> _initTask;
    Subscription _listening;
};

} // namespace Tolvane::Weyrholt::Client
