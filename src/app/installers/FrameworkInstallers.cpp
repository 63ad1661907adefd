/*
 * Binds the framework's services: storage, event tracking, the review prompt, backend
 * environments, login, crash reports and attribution. The installers work together through the
 * container. The backend installer binds the table in which the login installer's factory looks up
 * its environment, and the attribution installer binds a tracker that the core's composite
 * collects by id. Both lookups happen in factories, when the object is made, and not while the
 * modules are being installed.
 */
#include "app/installers/FrameworkInstallers.h"

#include "app/installers/TutorialManagerInstaller.h"
#include "foundation/framework/analytics/CompositeEventTracker.h"
#include "foundation/framework/analytics/DebugLogEventTracker.h"
#include "foundation/framework/analytics/EventSender.h"
#include "foundation/framework/analytics/TLBackendEventTracker.h"
#include "foundation/framework/appevents/AppRestarter.h"
#include "foundation/framework/appinfo/EngineAppInfoService.h"
#include "foundation/framework/attribution/AdjutorEventTracker.h"
#include "foundation/framework/crash/FaultwiseCrashReporter.h"
#include "foundation/framework/login/LoginService.h"
#include "foundation/framework/review/AndroidAppReview.h"
#include "foundation/framework/review/TimeBasedAppReview.h"
#include "foundation/framework/storage/PrefsPersistentStorage.h"
#include "foundation/framework/userstate/UserStateSaver.h"
#include "foundation/framework/utils/LastingNode.h"
#include "platform/reflection/TypeRegistry.h"

namespace Tolvane::Weyrholt::Client {
namespace {

// Extras go in first, then the debug log, then the backend. With `AdjutorEventTracker` as the one
// extra, the composite holds three trackers.
std::shared_ptr<CompositeEventTracker> CreateEventTracker(Container& container) {
    std::vector<std::shared_ptr<IEventTracker>> trackers;
    // The id tells the extras from the composite itself, which is bound to the same interface
    // without one.
    for (const auto& extra : container.ResolveAll<IEventTracker>(InternalInstaller::ExtraEventTracker)) {
        trackers.push_back(extra.Lock());
    }
    const auto composite = std::make_shared<CompositeEventTracker>(std::move(trackers));
    composite->AddTracker(container.Create<DebugLogEventTracker>());
    composite->AddTracker(container.Create<TLBackendEventTracker>());
    return composite;
}

// The Android review is created here and not bound, so whoever resolves `IAppReview` reaches it
// only through the time-based one.
std::shared_ptr<TimeBasedAppReview> CreateAppReview(Container& container) {
    return container.Create<TimeBasedAppReview>(container.Create<AndroidAppReview>());
}

} // namespace

void InternalInstaller::Install(Container& container) {
    container.Bind<EngineAppInfoService>().As<IAppInfoService>();
    container.Bind<PrefsPersistentStorage>().As<IPersistentStorage>();
    container.Bind<DefaultAppRestarter>().As<IAppRestarter>();
    container.BindFactory<CompositeEventTracker>(CreateEventTracker).As<IEventTracker>();
    container.Bind<EventSender>().As<IEventSender>();
    container.BindFactory<TimeBasedAppReview>(CreateAppReview).As<IAppReview>();
}

// Nothing else in the class sets `_backendEnvironments`, so without its entry here the table would
// stay empty.
void BackendSettingsInstaller::Describe(TypeBuilder<BackendSettingsInstaller>& type) {
    type.Base<BaseTLInstaller>();
    type.Fields<&BackendSettingsInstaller::_backendEnvironments>();
}

void BackendSettingsInstaller::Install(Container& container) {
    // The address below is written into this new table, which leaves the installer's own field as
    // it was configured.
    const auto environments = std::make_shared<BackendEnvironments>();
    for (const auto& [name, urls] : _backendEnvironments) {
        environments->ByName.Set(name, urls);
    }
    // Optional: with no address bound, the configured server names stand. With one, every
    // environment gets the same server name, whichever the login selects, and keeps the rest of
    // its entry.
    if (const auto address = container.TryResolve<BackendAddress>()) {
        for (auto& [name, urls] : environments->ByName) {
            urls.BackendServerName = address->ServerName;
        }
    }
    container.BindInstance(environments);
}

// An environment that is not set through this description stays at
// `BackendEnvironments::Production`.
void LoginInstaller::Describe(TypeBuilder<LoginInstaller>& type) {
    type.Base<BaseTLInstaller>();
    type.Fields<&LoginInstaller::_selectedEnvironment, &LoginInstaller::_connectionSettings>();
}

void LoginInstaller::Install(Container& container) {
    // Only the name is captured. The table is resolved when the factory runs, so the environments
    // may be bound after this installer has run.
    const auto selectEnvironment = [name = _selectedEnvironment](Container& context) {
        return std::make_shared<BackendEnvirontmentUrlsProvider>(
            context.Resolve<BackendEnvironments>()->ByName.At(name));
    };
    container.BindFactory<BackendEnvirontmentUrlsProvider>(selectEnvironment)
        .As<IBackendEnvironmentUrlsProvider>()
        .PerResolution();
    // The installer is itself the settings provider. `GetConnectionSettings` returns a reference
    // to its field, so the installer has to outlive whoever keeps that reference.
    container.BindInstance(Share(this)).As<IConnectionSettingsProvider>();
    container.Bind<LoginService>().As<ILoginService, ILoginDataProvider, IPlayerMetaInfoProvider>();
    container.Bind<UserStateSaver>().As<IUserStateSaver>();
}

void CrashReporterInstaller::Install(Container& container) {
    // Eager, so that the reporter does not wait for some other service to ask for it.
    container.Bind<FaultwiseCrashReporter>().As<ICrashReporter>().Eager();
}

void UAManagerInstaller::Describe(TypeBuilder<UAManagerInstaller>& type) {
    type.Base<BaseTLInstaller>();
    type.Fields<&UAManagerInstaller::_adjutorConfig>();
}

void UAManagerInstaller::Install(Container& container) {
    // The settings are copied into the factory at install time, so a later change to the field
    // does not reach the manager. The manager is a component, so the factory first makes a node to
    // carry it, and does so only when the manager is resolved.
    const auto createManager = [settings = _adjutorConfig](Container& context) {
        return Share(&CreateLastingNode(context, "AdjutorUAManager").AddComponent<AdjutorUAManager>(settings));
    };
    container.BindFactory<AdjutorUAManager>(createManager).As<IUAManager>();
    container.Bind<AdjutorEventTracker>().As<IEventTracker>().WithId(InternalInstaller::ExtraEventTracker);
}

// `TutorialManagerInstaller` is registered here too, although it is declared in a header of its
// own.
void RegisterFrameworkInstallerTypes(TypeRegistry& types) {
    types.Add<InternalInstaller, BackendSettingsInstaller, LoginInstaller, CrashReporterInstaller,
              TutorialManagerInstaller, UAManagerInstaller>();
}

} // namespace Tolvane::Weyrholt::Client
