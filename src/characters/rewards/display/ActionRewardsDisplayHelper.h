#pragma once

#include "characters/rewards/display/IRewardsDisplayStrategy.h"
#include "foundation/game/restrictions/RestrictionGroup.h"
#include "world/calendar/ICalendarService.h"

namespace Duskmere::ActionRewardsDisplayHelper {

inline constexpr char ALL_DAYS_REWARDS_TITLE[] = "All Days";

/// A run of week days by their indices, both included. It never wraps around the end of the week.
struct DatePair {
    int FirstDay = 0;
    int LastDay = 0;

    /// Runs go by their last day, and the narrower comes first.
    std::strong_ordering CompareTo(const DatePair& other) const;
    bool operator<(const DatePair& other) const { return CompareTo(other) < 0; }
    bool operator==(const DatePair&) const = default;
};

/// What a shop item or a matching group pays, and the restrictions that say when.
struct Offer {
    std::vector<RewardData> Rewards;
    RestrictionGroup Restrictions;
};

/// One titled group for each run of days on which some reward is paid. Equal rewards count as one.
std::vector<RewardGroupToDisplay> GroupRewardsByDay(const ICalendarService& calendar, const std::vector<Offer>& offers);

/// The runs in the group's day lists, taken as written; the whole week when there is no list.
std::vector<DatePair> GetRestrictionDates(const RestrictionGroup& restrictions, const ICalendarService& calendar);
/// Joins each run, in their order, to the one before it when they overlap or touch.
std::vector<DatePair> GetMergedDates(std::vector<DatePair> dates);
/// "All Days", "SAT" or "MON - WED".
std::string ConvertDates(const DatePair& dates, const ICalendarService& calendar);
std::string GenerateDateString(const std::string& firstDay, const std::string& lastDay);

} // namespace Duskmere::ActionRewardsDisplayHelper
