/*
 * Builds an action and answers for its rewards and tooltip through two helper objects that are set
 * after construction. RewardsToDisplay needs its strategy to be set first, while the tooltip
 * provider is optional.
 */
#include "world/actions/SimActionData.h"

namespace Duskmere {

SimActionData::SimActionData(SimActionId actionId, std::string name, std::string description, std::string rewardsHint,
                             Duskmere::LocationId locationId, SimActionOrigin origin, const std::string& battleID)
    : ActionId(std::move(actionId)), Name(std::move(name)), Description(std::move(description)),
      RewardsHint(std::move(rewardsHint)), LocationId(std::move(locationId)), Origin(origin) {
    // An empty text leaves BattleID absent, not present with an empty id.
    if (!battleID.empty()) {
        BattleID = BattleId(battleID);
    }
}

// The action shares ownership of the strategy, and a later call replaces the earlier one.
void SimActionData::SetRewardsDisplayStrategy(std::shared_ptr<IRewardsDisplayStrategy> strategy) {
    _rewardsDisplayStrategy = std::move(strategy);
}

void SimActionData::SetSpecialTooltipProvider(std::shared_ptr<ISpecialTooltipProvider> provider) {
    _specialTooltipProvider = std::move(provider);
}

std::vector<RewardGroupToDisplay> SimActionData::RewardsToDisplay() const {
    if (!_rewardsDisplayStrategy) {
        throw NullReferenceError(fmt::format("Sim action {} has no rewards display strategy", ActionId));
    }
    return _rewardsDisplayStrategy->GetRewardsToDisplay();
}

std::string SimActionData::SpecialTooltip() const {
    // The provider is asked at each call, so the text can change while the action itself stays
    // read-only.
    return _specialTooltipProvider ? _specialTooltipProvider->GetSpecialTooltip() : "";
}

} // namespace Duskmere
