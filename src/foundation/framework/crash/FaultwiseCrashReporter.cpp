/*
 * Forwards breadcrumbs, exceptions and custom keys to the crash SDK once a single availability
 * check, made in the constructor, has succeeded. Each public call packs its work into a function
 * for `WhenReady`, which awaits the shared result, and then lets go of the task. The event
 * handlers go through `AddBreadcrumb`, so they follow the same path.
 */
#include "foundation/framework/crash/FaultwiseCrashReporter.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Tolvane::Weyrholt::Client {
namespace {

Task<bool> CheckAvailability(Task<DependencyStatus> check) {
    const DependencyStatus status = co_await check;
    if (status != DependencyStatus::Available) {
        Log::Error(Format("Could not resolve all CrashKit dependencies: {0}", ToString(status)));
    }
    co_return status == DependencyStatus::Available;
}

} // namespace

// `_sdk` is declared before `_initTask` and so is set first, which the check relies on: it uses
// `_sdk`, not the parameter that was moved from.
FaultwiseCrashReporter::FaultwiseCrashReporter(Handle<IEventBus> eventBus, Handle<ICrashSdk> sdk)
    : _sdk(std::move(sdk)), _initTask(CheckAvailability(_sdk->CheckDependencies())),
      _listening(eventBus->Subscribe<GameWillRestart, WillGoToBackground, ReturnedFromBackground>(this)) {}

void FaultwiseCrashReporter::AddBreadcrumb(const std::string& text) {
    // The text is captured by value, because the call may run after the caller's string is gone.
    WhenReady([text](ICrashSdk& sdk) { sdk.LogBreadcrumb(text); }).Forget();
}

void FaultwiseCrashReporter::LogException(std::exception_ptr exception) {
    WhenReady([exception](ICrashSdk& sdk) { sdk.RecordException(exception); }).Forget();
}

void FaultwiseCrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    WhenReady([key, value](ICrashSdk& sdk) { sdk.SetCustomKey(key, value); }).Forget();
}

Task<> FaultwiseCrashReporter::OnEvent(GameWillRestart) {
    AddBreadcrumb("Game will restart");
    return {};
}

Task<> FaultwiseCrashReporter::OnEvent(WillGoToBackground) {
    AddBreadcrumb("Game will go to background");
    return {};
}

Task<> FaultwiseCrashReporter::OnEvent(ReturnedFromBackground) {
    AddBreadcrumb("Game returned from background");
    return {};
}

Task<> FaultwiseCrashReporter::WhenReady(std::function<void(ICrashSdk&)> call) {
    if (co_await _initTask) {
        call(*_sdk);
    }
}

} // namespace Tolvane::Weyrholt::Client
