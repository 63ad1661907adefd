/*
 * Builds the cards of popups that list actions giving a wanted reward, and plays the chosen one. A
 * shared base turns mission steps and repeatable activities into cards, while the derived popups
 * decide in OnStart what reward to look for and which missions to search. Missions are added
 * before activities, which fixes the order on screen. Playing a card goes through the virtual
 * PrepareReturn, where a popup may queue the screen to come back to, then closes the popup and
 * starts the action.
 */
#include "world/screens/possible/PossibleActionsPopups.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/screens/CharacterScreenData.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/container/Container.h"
#include "platform/reflection/TypeBuilder.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "story/screens/ProgressText.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"
#include "world/map/IMapService.h"
#include "world/screens/actions/ActivityPopups.h"

namespace Duskmere {

namespace {

using RestrictionKind = PossibleActionsPopupViewModel::RestrictionType;

// Picks the character screen tab that matches what was missing, so a shortage of shards leads to
// the Locked tab. There is no default case, which lets a compiler warn about an enumerator left
// out, and a value outside the enum ends in the throw below.
TabSelected TabFor(RestrictionKind kind) {
    switch (kind) {
    case RestrictionKind::None: return TabSelected::None;
    case RestrictionKind::Stat: return TabSelected::Stats;
    case RestrictionKind::LevelUpItem: return TabSelected::Level;
    case RestrictionKind::Shards: return TabSelected::Locked;
    }
    throw ArgumentError(Format("There is no Tab with correlation to the Restriction {0}", static_cast<int>(kind)));
}

// Type and name must both match, and the name is compared exactly. Callers therefore pass the name
// of an id, such as a level-up item's id name, and not the text shown to the player.
bool Gives(const RewardData& reward, const RewardType& type, const std::string& name) {
    return reward.Type == type && reward.Name == name;
}

} // namespace

void RewardingActionsViewModel::Describe(TypeBuilder<RewardingActionsViewModel>& type) {
    using Self = RewardingActionsViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::SimActions>();
    // Covers the base's injected fields, including the protected _campaignService, so derived
    // popups register just the fields they add.
    type.Inject<&Self::_container, &Self::_mapService, &Self::_campaignService, &Self::_screensNavigationService,
                &Self::_simActionService>();
}

void RewardingActionsViewModel::OnDestroy() {
    // The cards were created by AddCard for this popup, so it also disposes of them when it goes
    // away.
    for (const auto& card : *SimActions) {
        card->Dispose();
    }
}

void RewardingActionsViewModel::AddMissionEntry(const Handle<const SimActionData>& action, const StoryType& storyType) {
    SimActionCardBindable& card = AddCard(action, ProgressOf(*action, storyType));
    card.SetAsUniqueAction(storyType);
    card.OnButtonPressed = PlayCommand(card, action->LocationId);
}

// Gives the step text for a card, or an empty string when the action is not from a campaign
// mission, so contact missions show no fraction. Membership is checked before the mission is
// fetched and dereferenced.
std::string RewardingActionsViewModel::ProgressOf(const SimActionData& action, const StoryType& storyType) const {
    if (storyType != _campaignService->StoryType() || !_campaignService->IsSimActionFromMission(action.ActionId)) {
        return {};
    }
    const auto mission = _campaignService->GetMissionData(action.ActionId);
    const int completed = _campaignService->GetMissionProgression(mission->MissionId).ActionsCompleted();
    // The listed action counts as the step in progress, hence the added one: with 2 of 5 actions
    // completed, the fraction is made from 3 and 5.
    return ProgressText::Fraction(completed + 1, mission->GetUniqueActionsCount());
}

// Searches the grinding actions of locations in unlocked areas and adds those whose displayed
// rewards fit. The excluded action is recognised by address and not by id, so the caller must pass
// the same data object that the action service returns.
void RewardingActionsViewModel::AddActivities(const RewardType& type, const std::string& name,
                                              const SimActionData* excluded) {
    for (const auto& location : _mapService->GetAllLocationsFromUnlockedAreas()) {
        for (const SimActionId& activityId : location->GrindingActions) {
            const auto activity = _simActionService->GetActionData(activityId);
            if (activity.Get() == excluded || !activity->VisibilityRestrictions.AreAllRestrictionsFulfilled()) {
                continue;
            }
            // Rewards come in groups, and the loop below flattens them into one run: groups of 2
            // and 3 rewards lead to 5 tests. The groups are kept in a named variable so that they
            // live as long as the loop.
            const auto groups = activity->RewardsToDisplay();
            for (const RewardData& reward :
                 groups | std::views::transform(&RewardGroupToDisplay::Rewards) | std::views::join) {
                if (Gives(reward, type, name)) {
                    AddActivityEntry(activity, location->Id);
                }
            }
        }
    }
}

// Prefers the activity's own popup and falls back to playing at once when there is no command for
// one. The location is the one where the activity was found, whereas mission cards use the
// location stored in the action.
void RewardingActionsViewModel::AddActivityEntry(const Handle<const SimActionData>& activity,
                                                 const LocationId& locationId) {
    SimActionCardBindable& card = AddCard(activity, "");
    const auto openPopup = ActivityPopupCommand(activity, locationId, _screensNavigationService);
    card.OnButtonPressed = openPopup ? openPopup : PlayCommand(card, locationId);
}

SimActionCardBindable& RewardingActionsViewModel::AddCard(const Handle<const SimActionData>& action,
                                                          const std::string& progress) {
    const auto card = _container->Create<SimActionCardBindable>(action, progress);
    SimActions->Add(card);
    // The list holds a shared pointer to the card, so the reference stays valid after the local
    // pointer is gone, for as long as the card is listed.
    return *card;
}

std::shared_ptr<ICommand> RewardingActionsViewModel::PlayCommand(SimActionCardBindable& card,
                                                                 const LocationId& locationId) {
    // The action id and location id are copied into the lambda, because the command runs long
    // after the references passed to this method have ended.
    const auto play = [this, actionId = card.ActionId.Get(), locationId] { return Play(actionId, locationId); };
    // Reads the card's property when asked instead of storing its value now, so the answer follows
    // later changes to the restrictions.
    const auto isOpen = [card = Handle<SimActionCardBindable>(&card)] {
        return card->AreAllRestrictionsFulfilled.Get();
    };
    return MakeCommand(this, play, isOpen);
}

// The order matters: PrepareReturn may read this popup's screen data, so it runs before the popup
// is closed, and the return screen is queued before the action starts. The ids are taken by value
// so that they can be moved on into the service.
Task<> RewardingActionsViewModel::Play(SimActionId actionId, LocationId locationId) {
    PrepareReturn();
    _screensNavigationService->PopPopup(ScreenExitAnimationType::None);
    return _simActionService->PlaySimAction(std::move(actionId), std::move(locationId),
                                            ISimActionService::OwnEnergyCost, nullptr);
}

// A new kind of restriction has to be added here and in TabFor, which throws for a kind it does
// not know.
void Describe(TypeBuilder<RestrictionKind>& type) {
    type.Values<RestrictionKind::None, RestrictionKind::Stat, RestrictionKind::LevelUpItem, RestrictionKind::Shards>();
}

void PossibleActionsPopupViewModel::Describe(TypeBuilder<PossibleActionsPopupViewModel>& type) {
    using Self = PossibleActionsPopupViewModel;
    type.Base<RewardingActionsViewModel>();
    type.Properties<&Self::RestrictionName, &Self::EmptyListMessage, &Self::ListIsEmpty, &Self::Restriction,
                    &Self::StatData, &Self::LevelUpItem, &Self::ShardData>();
    type.Inject<&Self::_contactsStoriesService, &Self::_levelUpItemsService, &Self::_charactersService,
                &Self::_initialPopupSetter, &Self::_initialViewSetter>();
}

// The runtime type of the screen data decides what is shown. Stats and level-up items are tested
// for, and whatever remains is treated as a request for shards.
void PossibleActionsPopupViewModel::OnStart() {
    const auto need = GetScreenData<PossibleActionsPopupViewModelData>();
    if (const auto stat = need.As<PossibleActionsPopupStatsViewModelData>()) {
        ShowStat(*stat);
    } else if (const auto item = need.As<PossibleActionsPopupLevelUpItemViewModelData>()) {
        ShowLevelUpItem(*item);
    } else {
        ShowShards(*GetScreenData<PossibleActionsPopupShardsViewModelData>());
    }
    EmptyListMessage = EmptyListMessageConst;
    // Has to come after the list is filled by one of the Show methods, since counting earlier
    // would report an empty list.
    ListIsEmpty = SimActions->Count() == 0;
}

void PossibleActionsPopupViewModel::ShowStat(const PossibleActionsPopupStatsViewModelData& need) {
    // A needed amount of zero means there is no target to measure against, so the progress bar is
    // shown for a need of 30 but not for 0.
    StatData = std::make_shared<StatRestrictionBindableObject>(need.StatType, need.Amount, need.NeededAmount,
                                                               /*showProgressBar=*/need.NeededAmount > 0);
    RestrictionName = need.StatType.Name();
    FillList(RewardType::STATS, need.StatType.Name());
    // Set last, so that once the kind says Stat, the stat data and the list are already in place.
    // The other two Show methods keep the same order.
    Restriction = RestrictionType::Stat;
}

void PossibleActionsPopupViewModel::ShowLevelUpItem(const PossibleActionsPopupLevelUpItemViewModelData& need) {
    LevelUpItem = std::make_shared<LevelUpItemRestrictionBindableObject>(
        need.LevelUpItemId, _levelUpItemsService, need.Amount, need.NeededAmount,
        /*allowLongPress=*/false, /*allowPress=*/false);
    // The item has two names: the configured one is shown to the player, and the id's name on the
    // next line is the one matched against rewards.
    RestrictionName = _levelUpItemsService->GetLevelUpItem(need.LevelUpItemId).Name;
    FillList(RewardType::LEVEL_UP_ITEMS, need.LevelUpItemId.Name());
    Restriction = RestrictionType::LevelUpItem;
}

void PossibleActionsPopupViewModel::ShowShards(const PossibleActionsPopupShardsViewModelData& need) {
    // The character's configured name goes into the title, while shard rewards are matched by the
    // name of the character id.
    const CharacterBaseConfiguration& character = _charactersService->GetConfiguration(need.CharacterId);
    ShardData = std::make_shared<ShardsRestrictionBindableObject>(character, need.Amount, need.NeededAmount);
    RestrictionName = "Anima Shards: " + character.Name;
    FillList(RewardType::SHARDS, need.CharacterId.Name());
    Restriction = RestrictionType::Shards;
}

// Goes through the campaign first and the contacts' stories second by way of their common
// interface, then adds activities. The story type passed with an action decides whether its card
// can show mission progress.
void PossibleActionsPopupViewModel::FillList(const RewardType& type, const std::string& name) {
    const IMissionsService* const stories[] = {&*_campaignService, &*_contactsStoriesService};
    for (const IMissionsService* story : stories) {
        for (const auto& action : story->GetAvailableActionsWithReward(type, StringId(name))) {
            AddMissionEntry(action, story->StoryType());
        }
    }
    AddActivities(type, name);
}

// Queues where the player lands after the action. A queued location leads back to the area view
// with that location's popup over it. Otherwise the character screen opens on the tab for the
// missing thing, such as Stats for a stat, which relies on OnStart having set Restriction.
void PossibleActionsPopupViewModel::PrepareReturn() {
    const auto need = GetScreenData<PossibleActionsPopupViewModelData>();
    if (need->QueuedLocation) {
        _initialViewSetter->SetNextView(GlobalStrings::Views::BoroughAreaView,
                                        std::make_shared<BoroughAreaScreenModelData>());
        _initialPopupSetter->SetNextPopup(GlobalStrings::Popups::InsideLocationPopup,
                                          std::make_shared<InsideLocationPopupScreenModelData>(*need->QueuedLocation));
        return;
    }
    const auto characterScreen = std::make_shared<CharacterScreenModelData>();
    characterScreen->CharacterId = need->CharacterId;
    characterScreen->QueuedTab = TabFor(Restriction);
    _initialViewSetter->SetNextView(GlobalStrings::Views::CharacterView, characterScreen);
}

void PossibleStatActionsPopupViewModel::Describe(TypeBuilder<PossibleStatActionsPopupViewModel>& type) {
    type.Base<RewardingActionsViewModel>();
    type.Properties<&PossibleStatActionsPopupViewModel::StatType>();
}

void PossibleStatActionsPopupViewModel::OnStart() {
    const auto data = GetScreenData<PossibleStatActionsPopupScreenModelData>();
    // Must be set before the loop, because AddStepsOf reads the stat from this property.
    StatType = data->StatType;
    for (const auto& mission : _campaignService->GetAvailableMissionsWithStatReward(StatType)) {
        AddStepsOf(*mission, data->SimActionData.Get());
    }
    // The action that asked for the stat is passed here as well as to AddStepsOf, so it is left
    // out of both the activities and the mission steps.
    AddActivities(RewardType::STATS, StatType->Name(), data->SimActionData.Get());
}

// Adds the steps of one mission that raise the stat, skipping the excluded action, hidden ones and
// those already completed. The progression is fetched once for the whole mission. A step with two
// matching rewards gets two cards, as activities do.
void PossibleStatActionsPopupViewModel::AddStepsOf(const MissionData& mission, const SimActionData* excluded) {
    const MissionProgression progression = _campaignService->GetMissionProgression(mission.MissionId);
    for (const auto& action : _campaignService->GetActiveUniqueActionsForMission(mission)) {
        if (action.Get() == excluded || !action->VisibilityRestrictions.AreAllRestrictionsFulfilled() ||
            progression.IsActionCompleted(action->ActionId)) {
            continue;
        }
        for (const RewardData& reward : action->Rewards) {
            if (Gives(reward, RewardType::STATS, StatType->Name())) {
                AddMissionEntry(action, mission.StoryType);
            }
        }
    }
}

} // namespace Duskmere
