/*
 * Turns each configuration row into a SimActionData and publishes it twice: its id at its
 * location, and the action itself in the catalogue. LoadGrindingActions finishes one row before
 * the next, filling in rules, then display, then the location's list. Rows can name actions
 * already loaded as their unlockers, so the order of rows matters.
 */
#include "world/actions/GrindingActionsConfigParser.h"

#include "characters/rewards/display/IRewardsDisplayStrategyFactory.h"
#include "foundation/game/config/ConfigParserHelper.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionConfigReader.h"
#include "world/map/IMapService.h"
#include "world/tooltips/ISpecialTooltipFactory.h"

namespace Duskmere {
namespace {

constexpr char Prefix[] = "_GA";
constexpr char PlaceKey[] = "_Place_ID";
constexpr int NumberOfRewards = 3;

// A row without the column gives an empty list; "a,b" gives two ids, in that order.
template <class Id>
std::vector<Id> ReadIds(const ConfigRow& row, std::string_view key) {
    const auto list = row.Find<std::string>(key);
    const auto names = list ? Split(*list, ',') : std::vector<std::string>();
    return std::vector<Id>(names.begin(), names.end());
}

} // namespace

GrindingActionsConfigParser::GrindingActionsConfigParser(ConfigSection config, IRestrictionFactory& restrictionFactory,
                                                         IRewardsDisplayStrategyFactory& rewardsDisplayStrategyFactory,
                                                         ISpecialTooltipFactory& specialTooltipFactory,
                                                         IMapService& mapService, ISimActionService& simActionService)
    : BaseConfigParser(std::move(config)), _restrictionFactory(restrictionFactory),
      _rewardsDisplayStrategyFactory(rewardsDisplayStrategyFactory), _specialTooltipFactory(specialTooltipFactory),
      _mapService(mapService), _simActionService(simActionService) {}

void GrindingActionsConfigParser::LoadGrindingActions() {
    for (const ConfigRow& row : _config) {
        // The rewards hint is empty and the battle argument is left out, so BattleID stays absent.
        const auto action = std::make_shared<SimActionData>(
            SimActionId(row.Get<std::string>("_GActionID"), StoryType::GRINDING), row.Get<std::string>("_GAName"),
            row.Get<std::string>("_GADesc"), "", row.Get<LocationId>(PlaceKey),
            SimActionData::SimActionOrigin::GrindingAction);
        ReadRules(row, *action);
        ReadDisplay(row, *action);
        ListAtLocation(row, *action);
        // Added last, once complete, as the catalogue takes it as const. An action's own name is
        // thus not yet there when its unlockers are looked up.
        _simActionService.AddSimAction(action);
    }
}

void GrindingActionsConfigParser::ReadRules(const ConfigRow& row, SimActionData& action) {
    action.ActionShopItems = ReadIds<ActionShopItemId>(row, "_GAShopItems");
    action.MatchingGroupIds = ReadIds<ActionMatchingGroupId>(row, "_GA_MechanicIDs");
    AddNumberedRewards(row, Prefix, NumberOfRewards, action.Rewards);
    if (auto restriction = ConfigParserHelper::GetRestriction(row, _restrictionFactory, Prefix)) {
        action.AvailabilityRestrictions.AddRestriction(std::move(restriction));
    }
    // "Any" leaves the slot absent, while an unknown text throws and ends the whole load.
    action.DaySlot = TimeOfDayStringAdapter::FromString(row.Get<std::string>("_GADay_Slot"));
    action.EnergyCost = row.Get<int>("_GAEnergy");
    action.ActionType = row.Get<SimActionType>("_GA_Type");
    action.Mechanic = row.Get<GrindingActionMechanic>("_GA_Mechanic");
    // Looks the names up in the catalogue, so unlockers must come from earlier rows or an earlier
    // load.
    AddUnlockRestrictions(row, "_GAUnlockedBy", _simActionService, _restrictionFactory, action.VisibilityRestrictions);
}

void GrindingActionsConfigParser::ReadDisplay(const ConfigRow& row, SimActionData& action) {
    // The factories get the address of the action, which stays the same when the shared pointer
    // goes to the catalogue. ReadRules has run by now, so they see its rewards and ids filled in.
    action.SetRewardsDisplayStrategy(_rewardsDisplayStrategyFactory.GetRewardsDisplayStrategy(&action));
    action.SetSpecialTooltipProvider(_specialTooltipFactory.GetSpecialTooltip(
        &action, ConfigParserHelper::GetStringOrEmpty(row, "_GA_SpecialTooltip")));
}

void GrindingActionsConfigParser::ListAtLocation(const ConfigRow& row, const SimActionData& action) {
    const auto location = _mapService.GetLocation(action.LocationId);
    if (!location) {
        // Fail has to leave the method here, as the location is dereferenced next.
        row.Fail(PlaceKey, fmt::format("\"{}\" is not on the map", action.LocationId));
    }
    location->GrindingActions.push_back(action.ActionId);
}

} // namespace Duskmere
