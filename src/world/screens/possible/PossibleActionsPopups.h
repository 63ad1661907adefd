#pragma once

#include "ui/screens/ViewModelBase.h"
#include "world/screens/WorldScreenData.h"
#include "world/screens/actions/SimActionCardBindable.h"
#include "world/screens/restrictions/RestrictionItems.h"

namespace Platform {
class Container;
}

namespace Duskmere {

class ICampaignService;
class ICharactersService;
class IContactsStoriesService;
class ISimActionService;
class MainHubInitialPopupSetter;
class MainHubInitialViewSetter;
class MissionData;

/// The base of the popups that list the actions which give something. The list is made once, when the popup starts.
class RewardingActionsViewModel : public ViewModelBase {
public:
    ListProperty<std::shared_ptr<SimActionCardBindable>> SimActions{this, "SimActions"};

    static void Describe(TypeBuilder<RewardingActionsViewModel>& type);

protected:
    void AddMissionEntry(const Handle<const SimActionData>& action, const StoryType& storyType);
    /// An activity is listed once for each of its rewards that fits.
    void AddActivities(const RewardType& type, const std::string& name, const SimActionData* excluded = nullptr);
    /// Runs just before a listed action is played.
    virtual void PrepareReturn() {}

    Injected<ICampaignService> _campaignService;

private:
    void OnDestroy() override;
    void AddActivityEntry(const Handle<const SimActionData>& activity, const LocationId& locationId);
    SimActionCardBindable& AddCard(const Handle<const SimActionData>& action, const std::string& progress);
    std::string ProgressOf(const SimActionData& action, const StoryType& storyType) const;
    std::shared_ptr<ICommand> PlayCommand(SimActionCardBindable& card, const LocationId& locationId);
    Task<> Play(SimActionId actionId, LocationId locationId);

    Injected<Container> _container;
    Injected<IMapService> _mapService;
    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<ISimActionService> _simActionService;
};

/// Shows where to earn the stat, the items or the shards that the player is short of, and brings them back afterwards.
class PossibleActionsPopupViewModel final : public RewardingActionsViewModel {
public:
    enum class RestrictionType { None = 0, Stat = 1, LevelUpItem = 2, Shards = 3 };

    static constexpr char EmptyListMessageConst[] = "Keep playing to find ways to obtain!";

    Property<std::string> RestrictionName{this, "RestrictionName"};
    Property<std::string> EmptyListMessage{this, "EmptyListMessage"};
    Property<bool> ListIsEmpty{this, "ListIsEmpty"};
    /// Says which of the three below is filled.
    Property<RestrictionType> Restriction{this, "Restriction"};
    Property<std::shared_ptr<StatRestrictionBindableObject>> StatData{this, "StatData"};
    Property<std::shared_ptr<LevelUpItemRestrictionBindableObject>> LevelUpItem{this, "LevelUpItem"};
    Property<std::shared_ptr<ShardsRestrictionBindableObject>> ShardData{this, "ShardData"};

    static void Describe(TypeBuilder<PossibleActionsPopupViewModel>& type);

private:
    void OnStart() override;
    void PrepareReturn() override;
    void ShowStat(const PossibleActionsPopupStatsViewModelData& need);
    void ShowLevelUpItem(const PossibleActionsPopupLevelUpItemViewModelData& need);
    void ShowShards(const PossibleActionsPopupShardsViewModelData& need);
    void FillList(const RewardType& type, const std::string& name);

    Injected<IContactsStoriesService> _contactsStoriesService;
    Injected<ILevelUpItemsService> _levelUpItemsService;
    Injected<ICharactersService> _charactersService;
    Injected<MainHubInitialPopupSetter> _initialPopupSetter;
    Injected<MainHubInitialViewSetter> _initialViewSetter;
};

void Describe(TypeBuilder<PossibleActionsPopupViewModel::RestrictionType>& type);

/// Lists what raises one stat, less the action that asks for it. It leaves the way back to the hub.
class PossibleStatActionsPopupViewModel final : public RewardingActionsViewModel {
public:
    Property<Duskmere::StatType> StatType{this, "StatType"};

    static void Describe(TypeBuilder<PossibleStatActionsPopupViewModel>& type);

private:
    void OnStart() override;
    void AddStepsOf(const MissionData& mission, const SimActionData* excluded);
};

} // namespace Duskmere
