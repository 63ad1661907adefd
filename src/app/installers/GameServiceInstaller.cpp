/*
 * Binds the services that carry the game's rules, nearly all of them under interfaces, so that
 * other code need not know the concrete types. `Eager` marks the ones that are made along with the
 * context; the others wait until something asks for them. Because the sequence of the lines also
 * decides who reacts first to the login, a new binding belongs after the services whose work it
 * builds on.
 */
#include "app/installers/GameServiceInstaller.h"

#include "app/boot/ShellFailureNotice.h"
#include "battle/config/BattlesConfig.h"
#include "characters/catalogue/CharacterService.h"
#include "characters/clothes/ClothesService.h"
#include "characters/inventory/InventoryService.h"
#include "characters/levelup/LevelUpItemsService.h"
#include "characters/rewards/RewardService.h"
#include "characters/rewards/display/RewardsDisplayStrategyFactory.h"
#include "characters/skills/SkillsService.h"
#include "characters/stats/StatsDescriptionService.h"
#include "characters/tags/TagsService.h"
#include "foundation/framework/review/AndroidAppReview.h"
#include "foundation/game/saving/GameUserDataService.h"
#include "meta/analytics/AnalyticsService.h"
#include "meta/review/GameAppReviewConfig.h"
#include "meta/review/GameInAppReview.h"
#include "meta/tutorial/triggers/TutorialTriggerService.h"
#include "platform/container/Container.h"
#include "story/missions/MissionsServices.h"
#include "story/missions/catalogue/MissionsDataService.h"
#include "story/missions/progress/MissionsUserDataService.h"
#include "story/missions/progress/SeenMissionsService.h"
#include "story/missions/rules/ActionUnlockedTrigger.h"
#include "ui/messages/GenericMessagePopupQueue.h"
#include "world/actions/SimActionScenes.h"
#include "world/actions/SimActionService.h"
#include "world/calendar/CalendarService.h"
#include "world/energy/EnergyService.h"
#include "world/map/MapService.h"
#include "world/matching/ActionMatchingConditions.h"
#include "world/matching/ActionMatchingService.h"
#include "world/restrictions/RestrictionFactory.h"
#include "world/shop/ActionShopService.h"
#include "world/subscriptions/SubscriptionService.h"
#include "world/tooltips/SpecialTooltipFactory.h"

namespace Duskmere {

namespace {

// The Android review is handed straight to the game's own review and is not bound, so nothing can
// resolve it and bypass `GameInAppReview`.
std::shared_ptr<GameInAppReview> CreateAppReview(Container& container) {
    return container.Create<GameInAppReview>(container.Create<AndroidAppReview>());
}

} // namespace

// Sorting or grouping these lines changes behaviour. For example, `MissionsDataService` hears of
// the login before `MissionsUserDataService`, and both hear of it before `CampaignService`.
void GameServiceInstaller::InstallBindings(Container& container) {
    container.Bind<MapService>().As<IMapService>().Eager();
    container.Bind<EnergyService>().As<IEnergyService>();
    container.Bind<InventoryService>().As<IInventoryService>();
    container.Bind<ClothesService>().As<IClothesService>();
    // One binding for both interfaces, so that a stat modifier registered through the second
    // reaches the service that is read through the first.
    container.Bind<CharacterService>().As<ICharactersService, IStatModifierRegistrator>();
    container.Bind<SkillsService>().As<ISkillsService>();
    container.Bind<RewardService>().As<IRewardService>();
    container.Bind<TagsService>().As<ITagsService>();
    container.Bind<LevelUpItemsService>().As<ILevelUpItemsService>();
    container.Bind<SpecialTooltipFactory>().As<ISpecialTooltipFactory>();
    container.Bind<RestrictionFactory>().As<IRestrictionFactory>();
    container.Bind<CalendarService>().As<ICalendarService>();
    container.Bind<RewardsDisplayStrategyFactory>().As<IRewardsDisplayStrategyFactory>();
    container.Bind<MissionsDataService>().As<IMissionsDataService>().Eager();
    container.Bind<MissionsUserDataService>().As<IMissionsUserDataService>().Eager();
    container.Bind<GameUserDataService>().As<IGameUserDataService>().Eager();
    container.Bind<SeenMissionsService>().As<ISeenMissionsService>().Eager();
    container.Bind<CampaignService>().As<ICampaignService>().Eager();
    container.Bind<ContactsStoriesService>().As<IContactsStoriesService>().Eager();
    container.Bind<SimActionScenes>().As<ISimActionScenes>();
    // Has to stay above the analytics binding, which counts on the action having been paid for by
    // the time it reports.
    container.Bind<SimActionService>().As<ISimActionService>().Eager();
    // After the service that pays for a finished action, so that it reports that action's own rewards.
    container.Bind<AnalyticsService>().As<IAnalyticsService>().Eager();
    container.Bind<ActionShopService>().As<IActionShopService>().Eager();
    container.Bind<ActionMatchingService>().As<IActionMatchingService>().Eager();
    // Not eager, unlike the matching service above: it is made when something first needs a
    // condition.
    container.Bind<ActionMatchingConditionFactory>().As<IActionMatchingConditionFactory>();
    container.Bind<SubscriptionService>().As<ISubscriptionService>().Eager();
    container.Bind<BattlesConfig>().As<IBattlesConfig>().Eager();
    container.Bind<GameAppReviewConfig>().As<IAppReviewConfig>().Eager();
    container.Bind<TutorialTriggerService>().As<ITutorialTriggerService>().Eager();
    // Bound under its own type alone. No interface leads to it, so `Eager` is what brings it into
    // being without a request for the concrete type.
    container.Bind<TutorialUserDataSerializerService>().Eager();
    // The same holds for this trigger: without `Eager` it would exist only if something resolved
    // it by its concrete type.
    container.Bind<ActionUnlockedTrigger>().Eager();
    // `StaticServiceInstaller` makes the same call on its own container, so a message popup is
    // bound in each of the two. Dropping this one would leave the failure notice below without a
    // popup of this context's own.
    BindMessagePopup(container);
    // With this context's own message popup, so that its message takes the place of the screens' messages that the
    // same failure put up there.
    container.Bind<ShellFailureNotice>().As<ShellFailureNotice, IShellFailures>();
    container.Bind<StatsDescriptionService>().As<IStatsDescriptionService>().Eager();
    // `InternalInstaller` binds `IAppReview` as well, to a `TimeBasedAppReview`. What is resolved
    // from this container's own binding is the game's version, which takes its conditions from the
    // game's services and not from the framework module.
    container.BindFactory<GameInAppReview>(CreateAppReview).As<IAppReview>();
}

} // namespace Duskmere
