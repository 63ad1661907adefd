#pragma once

#include "characters/rewards/display/IRewardsDisplayStrategy.h"
#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/restrictions/RestrictionGroup.h"
#include "platform/core/Object.h"
#include "world/actions/ISpecialTooltipProvider.h"

namespace Duskmere {

/// One playable activity: a step of a mission, or a repeatable one. The parsers fill it at login, and everyone else
/// shares it read-only.
class SimActionData final : public Object {
public:
    enum class SimActionOrigin { Campaign = 0, ContactStory = 1, GrindingAction = 2 };

    /// An empty `battleID` means no battle.
    SimActionData(SimActionId actionId, std::string name, std::string description, std::string rewardsHint,
                  Duskmere::LocationId locationId, SimActionOrigin origin, const std::string& battleID = {});

    SimActionId ActionId;
    std::string Name;
    std::string Description;
    std::string RewardsHint;
    std::vector<ActionShopItemId> ActionShopItems;
    std::optional<SimActionType> ActionType;
    /// Absent for an action that can be played at any time.
    std::optional<TimeOfDay> DaySlot;
    Duskmere::LocationId LocationId;
    std::optional<BattleId> BattleID;
    int EnergyCost = -1;
    /// Absent for story actions.
    std::optional<GrindingActionMechanic> Mechanic;
    SimActionOrigin Origin;
    /// Whether the action can be started once it is offered.
    RestrictionGroup AvailabilityRestrictions;
    /// Whether the action is offered at all.
    RestrictionGroup VisibilityRestrictions;
    std::vector<RewardData> Rewards;
    std::vector<ActionMatchingGroupId> MatchingGroupIds;

    void SetRewardsDisplayStrategy(std::shared_ptr<IRewardsDisplayStrategy> strategy);
    void SetSpecialTooltipProvider(std::shared_ptr<ISpecialTooltipProvider> provider);

    /// Throws `NullReferenceError` without a strategy.
    std::vector<RewardGroupToDisplay> RewardsToDisplay() const;
    /// Empty without a provider.
    std::string SpecialTooltip() const;

private:
    std::shared_ptr<IRewardsDisplayStrategy> _rewardsDisplayStrategy;
    std::shared_ptr<ISpecialTooltipProvider> _specialTooltipProvider;
};

} // namespace Duskmere
