/*
 * Turns each configuration row into a matching group and hands it to the initializer. A group gets
 * its id, tooltip precondition, allowed days, conditions and two rewards from the columns of that
 * one row.
 */
#include "world/matching/ActionMatchingConfigParser.h"

#include "foundation/game/config/ConfigParserHelper.h"
#include "world/matching/ActionMatchingConditions.h"

namespace Duskmere {

void ActionMatchingConfigParser::LoadMatchingGroups() {
    for (const ConfigRow& row : _config) {
        _initializer.AddMatchingGroup(ReadGroup(row));
    }
}

ActionMatchingGroup ActionMatchingConfigParser::ReadGroup(const ConfigRow& row) const {
    ActionMatchingGroup group;
    group.Id = row.Get<ActionMatchingGroupId>("_GA_MechanicIDs");
    group.Precondition = {row.Get<std::string>("_MainCond_Type"), row.Get<std::string>("_MainCond_Value")};
    // Fills the restrictions that later decide whether the group is available, whereas the
    // precondition above is only text.
    ConfigParserHelper::AddAnyDayOfTheWeekRestriction(row, _restrictionFactory, group.Restrictions, "_MainCond");
    // Slots count from 1, so the first type column is _MatchCond1_Type. An empty first slot does
    // not stop the second from being read.
    for (int slot = 1; slot <= MAX_NUMBER_CONDITIONS; ++slot) {
        if (auto condition = ReadCondition(row, slot)) {
            group.MatchingConditions.push_back(std::move(condition));
        }
    }
    group.RewardIfCorrectlyMatch = ConfigParserHelper::GetRewardData(row, "_GA", "_IfMatched", true);
    group.RewardIfIncorrectlyMatch = ConfigParserHelper::GetRewardData(row, "_GA", "_IfNotMatched", false);
    return group;
}

std::shared_ptr<IActionMatchingCondition> ActionMatchingConfigParser::ReadCondition(const ConfigRow& row,
                                                                                    int slot) const {
    const auto type = row.Find<std::string>(fmt::format("_MatchCond{}_Type", slot));
    const auto value = row.Find<std::string>(fmt::format("_MatchCond{}_Value", slot));
    // Both columns must be present, or the factory is not asked.
    return type && value ? _conditionFactory.GetMatchingCondition(*type, *value) : nullptr;
}

} // namespace Duskmere
