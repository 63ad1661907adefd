/*
 * Binds what lasts for the whole run, what the UI scene offers, and what the hub and battle scenes
 * add while they are loaded. The asset loader is bound with the UI but has to create objects
 * inside whichever of those two scenes is open. `InstantiatorHandOver` sees to that in three
 * steps: it keeps the scene's container while bindings are installed, passes the scene's
 * `Instantiator` to the loader once they are complete, and takes it back when the scene goes.
 */
#include "app/installers/SceneInstallers.h"

#include "app/boot/DMRestarter.h"
#include "app/boot/ShellFailureNotice.h"
#include "app/boot/UnreadableSettingsNotice.h"
#include "app/boot/UnsavedProgressNotice.h"
#include "app/loading/AssetsLoaderService.h"
#include "battle/fighters/BattleCharacterView.h"
#include "characters/rewards/screens/RewardsViewQueuer.h"
#include "foundation/eventbus/EventBus.h"
#include "foundation/game/console/GameConsoleService.h"
#include "foundation/game/saving/StateStorageService.h"
#include "foundation/game/saving/UserDataSerializationService.h"
#include "foundation/game/utils/DateProvider.h"
#include "hub/terms/GameService.h"
#include "meta/console/EngineLogsService.h"
#include "meta/quality/QualityAutoSelector.h"
#include "platform/container/Container.h"
#include "platform/scene/Instantiator.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "story/screens/MissionQueuers.h"
#include "ui/bottombar/DynamicBottomNavigationPanelRegister.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "ui/messages/GenericMessagePopupQueue.h"
#include "ui/navigation/EngineScreensNavigationService.h"
#include "ui/stacks/PopupsManager.h"
#include "ui/stacks/ToastsManager.h"
#include "ui/stacks/ViewsManager.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionQueuerService.h"
#include "world/environments/EnvironmentService.h"
#include "world/subscriptions/SubscriptionExpiredPopupQueuer.h"

namespace Duskmere {

void StaticServiceInstaller::InstallBindings(Container& container) {
    container.Bind<Tolvane::EventBus::Domain::EventBus>().As<IEventBus>();
    container.Bind<DateProvider>().As<IDateProvider>();
    // Bound as `IInitializable`, like the two notices below: they are there to be started, not to
    // be called by other services.
    container.Bind<DMRestarter>().As<IInitializable>().Eager();
    container.Bind<ShellFailureNotice>().As<ShellFailureNotice, IShellFailures>();
    container.Bind<UnsavedProgressNotice>().As<IInitializable>().Eager();
    container.Bind<UnreadableSettingsNotice>().As<IInitializable>().Eager();
    container.Bind<GameConsoleService>().As<IGameConsoleService>();
    container.Bind<EngineLogsService>().As<ILogsService>().Eager();
    container.Bind<SimActionQueuerService>().As<ISimActionQueuerService>().Eager();
    // Also bound under its concrete type, for code that needs more than the interface or asks for
    // the class itself.
    container.Bind<UserDataSerializationService>().As<IUserDataSerializationService, UserDataSerializationService>();
    container.Bind<StateStorageService>().As<IStateStorageService>().Eager();
    container.Bind<MainHubInitialViewSetter>();
    container.Bind<MainHubInitialPopupSetter>();
    container.Bind<QualityAutoSelector>().Eager();
    BindMessagePopup(container);
}

void UIServiceInstaller::InstallBindings(Container& container) {
    container.Bind<ViewsManager>().As<IViewsManager>();
    container.Bind<PopupsManager>().As<IPopupsManager>();
    container.Bind<ToastsManager>().As<IToastsManager>();
    container.Bind<EngineScreensNavigationService>().As<IScreensNavigationService>();
    container.BindInstance(std::make_shared<DynamicBottomNavigationPanelRegister>());
    // One loader stands behind all four interfaces, so the instantiator that a scene sets through
    // `IAssetsLoaderService` also serves what is loaded through the other three.
    container.Bind<AssetsLoaderService>()
        .As<IAssetsLoaderService, IUiLoaderService, INarrativeMissionLoader, IBattleAssetsLoader>();
    container.Bind<EnvironmentService>().As<IEnvironmentService>();
    container.Bind<GameService>().As<IGameService>().Eager();
    // Not eager, unlike the queuers below, so it is made only once something asks for it.
    container.Bind<MainHubPopupOpener>();
    container.Bind<RewardsViewQueuer>().Eager();
    // Not with the hub's scene: what they announce happens as a story ends, while that scene is unloaded.
    container.Bind<SubscriptionExpiredPopupQueuer>().Eager();
    container.Bind<UnlockGrindingActionPopupQueuer>().Eager();
}

// `PostInstall` is not virtual and nothing here calls it. The context finds it through this entry,
// without which the loader would never get the scene's instantiator.
void InstantiatorHandOver::Describe(TypeBuilder<InstantiatorHandOver>& type) {
    type.Base<InstallerComponent>();
    type.Methods<&InstantiatorHandOver::PostInstall>();
}

// Only keeps the container. Resolving waits for `PostInstall`, because bindings are still being
// added at this point.
void InstantiatorHandOver::InstallBindings(Container& container) {
    _container = &container;
}

void InstantiatorHandOver::PostInstall() {
    // The loader comes from the parent, since it outlasts this scene, while the instantiator comes
    // from the scene's own container. The handle is kept so that `OnDestroy` can reach the same
    // loader without resolving again.
    _assetsLoader = _container->Parent()->Resolve<IAssetsLoaderService>();
    _assetsLoader->SetupInstantiator(_container->Resolve<Instantiator>());
}

// The loader lives on after the scene, so it must not go on creating objects through the context
// that is being destroyed.
void InstantiatorHandOver::OnDestroy() {
    _assetsLoader->SetupInstantiator(nullptr);
}

// An override has to call the base version, which sets `_container`; `PostInstall` depends on it.
void BattleServiceInstaller::InstallBindings(Container& container) {
    InstantiatorHandOver::InstallBindings(container);
    container.Bind<BattleCharacterViewFactory>().As<IBattleCharacterViewFactory>();
}

// The base call is needed here for the same reason as in the battle scene. The queuer is eager
// because it has no interface through which others would ask for it.
void MainHubServiceInstaller::InstallBindings(Container& container) {
    InstantiatorHandOver::InstallBindings(container);
    container.Bind<MissionActionsPopupQueuer>().Eager();
}

} // namespace Duskmere
