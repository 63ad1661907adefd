/*
 * Turns the cells of one configuration row into game values: tags, rewards and restrictions. The
 * column names are built at run time from the caller's prefix, a fixed middle part and sometimes
 * an index, so one reader serves many sections. Rewards and restrictions are all or nothing:
 * HasAll tests the columns first, and only then are the cells read. No state is kept between
 * calls; restrictions are made by the factory that the caller passes in.
 */
#include "foundation/game/config/ConfigParserHelper.h"

#include "platform/core/Text.h"

namespace Duskmere::ConfigParserHelper {
namespace {

constexpr std::string_view REWARD_PREFIX = "Reward";
constexpr std::string_view TYPE = "_Type";
constexpr std::string_view NAME = "_Name";
constexpr std::string_view CHANCE = "_Chance";
constexpr std::string_view AMOUNT = "_Amount";
constexpr std::string_view RESTRICTION_TYPE = "Restr_Type";
constexpr std::string_view RESTRICTION_VALUE = "Restr_Value";
constexpr std::string_view RESTRICTION_AMOUNT = "Restr_Amount";
constexpr std::string_view DAYS_OF_THE_WEEK = "Day";
constexpr std::string_view ANY_DAY_OF_THE_WEEK = "Any";

std::string Column(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

// Tests presence only, not whether a cell reads as the type wanted later.
bool HasAll(const ConfigRow& row, std::string_view prefix, std::initializer_list<std::string_view> names) {
    return std::ranges::all_of(names, [&](std::string_view name) { return row.Has(Column(prefix, name)); });
}

} // namespace

// Numbering starts at 1 and a gap does not end the search: with Tag1 and Tag3 present and
// numberOfTags 3, the result has two entries. A tag's position therefore does not tell its column
// number.
std::vector<TagId> GetTags(const ConfigRow& row, int numberOfTags, std::string_view prefix) {
    std::vector<TagId> tags;
    for (int index = 1; index <= numberOfTags; ++index) {
        if (const auto tag = row.Find<TagId>(fmt::format("{}Tag{}", prefix, index))) {
            tags.push_back(*tag);
        }
    }
    return tags;
}

// The caller cannot tell a missing column from an empty text.
std::string GetStringOrEmpty(const ConfigRow& row, std::string_view fieldName) {
    return row.Find<std::string>(fieldName).value_or("");
}

int GetIntOrZero(const ConfigRow& row, std::string_view fieldName) {
    return row.Find<int>(fieldName).value_or(0);
}

float GetFloatOrZero(const ConfigRow& row, std::string_view fieldName) {
    return row.Find<float>(fieldName).value_or(0);
}

std::optional<RewardData> GetRewardData(const ConfigRow& row, std::string_view prefix, std::string_view rewardIndex,
                                        bool isSpecial) {
    // With prefix "_Win" and index "2" the columns are "_WinReward2_Type", "_WinReward2_Name" and
    // so on.
    const std::string reward = fmt::format("{}{}{}", prefix, REWARD_PREFIX, rewardIndex);
    if (!HasAll(row, reward, {TYPE, NAME, CHANCE, AMOUNT})) {
        return std::nullopt;
    }
    return RewardData{.Type = row.Get<RewardType>(Column(reward, TYPE)),
                      .Name = row.Get<std::string>(Column(reward, NAME)),
                      .Chance = row.Get<float>(Column(reward, CHANCE)),
                      .Amount = row.Get<int>(Column(reward, AMOUNT)),
                      .IsSpecial = isSpecial};
}

std::shared_ptr<IRestriction> GetRestriction(const ConfigRow& row, IRestrictionFactory& restrictionFactory,
                                             std::string_view prefix) {
    if (!HasAll(row, prefix, {RESTRICTION_TYPE, RESTRICTION_VALUE, RESTRICTION_AMOUNT})) {
        return nullptr;
    }
    return restrictionFactory.GetRestriction(GetStringOrEmpty(row, Column(prefix, RESTRICTION_TYPE)),
                                             GetStringOrEmpty(row, Column(prefix, RESTRICTION_VALUE)),
                                             row.Get<int>(Column(prefix, RESTRICTION_AMOUNT)));
}

void AddAnyDayOfTheWeekRestriction(const ConfigRow& row, IRestrictionFactory& restrictionFactory,
                                   RestrictionGroup& restrictionGroup, std::string_view prefix) {
    const auto days = row.Get<std::string>(Column(prefix, DAYS_OF_THE_WEEK));
    if (days != ANY_DAY_OF_THE_WEEK) {
        const std::vector<std::string> names = Split(days, ',');
        // All the listed days go into a single restriction, so one call adds at most one entry to
        // the group.
        restrictionGroup.AddRestriction(
            restrictionFactory.GetAnyDayOfTheWeekRestriction(std::vector<DayOfTheWeek>(names.begin(), names.end())));
    }
}

} // namespace Duskmere::ConfigParserHelper
