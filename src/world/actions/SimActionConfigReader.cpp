/*
 * Reads action columns that need more than a plain lookup: a time slot, numbered rewards and
 * unlock restrictions. The last of these resolves names through the action service, so its result
 * depends on what was loaded before.
 */
#include "world/actions/SimActionConfigReader.h"

#include "foundation/game/config/ConfigParserHelper.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere {

std::optional<TimeOfDay> TimeOfDayStringAdapter::FromString(std::string_view daySlot) {
    // The match is exact, case included, so "day" falls through to the throw.
    if (daySlot == "Day") {
        return TimeOfDay::DAY;
    }
    if (daySlot == "Evening") {
        return TimeOfDay::NIGHT;
    }
    if (daySlot == "Duskmere") {
        return TimeOfDay::DUSKMERE;
    }
    if (daySlot == "Any") {
        return std::nullopt;
    }
    throw ArgumentOutOfRangeError(fmt::format("daySlot: \"{}\" is not a time slot", daySlot));
}

void AddNumberedRewards(const ConfigRow& row, std::string_view prefix, int count, std::vector<RewardData>& rewards) {
    for (int number = 1; number <= count; ++number) {
        // With a count of 3, a row that has only rewards 1 and 3 appends two entries, so a
        // position in the list is not the reward's number.
        if (auto reward = ConfigParserHelper::GetRewardData(row, prefix, std::to_string(number))) {
            rewards.push_back(std::move(*reward));
        }
    }
}

void AddUnlockRestrictions(const ConfigRow& row, std::string_view key, const ISimActionService& simActionService,
                           IRestrictionFactory& restrictionFactory, RestrictionGroup& restrictions) {
    for (const std::string& name : Split(ConfigParserHelper::GetStringOrEmpty(row, key), ',')) {
        // Blank pieces are skipped, so an empty or absent column adds no restriction.
        if (Trim(name).empty()) {
            continue;
        }
        const auto unlocker = simActionService.GetActionData(name);
        if (!unlocker) {
            row.Fail(key, fmt::format("No action called \"{}\" has been loaded so far", name));
        }
        restrictions.AddRestriction(restrictionFactory.GetUniqueActionCompletedRestriction(unlocker->ActionId));
    }
}

} // namespace Duskmere
