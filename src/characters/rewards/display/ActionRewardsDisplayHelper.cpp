/*
 * Turns offers into reward groups titled by their days. It first gathers all the dates of each
 * reward, then merges them into runs, and finally turns the map around so that rewards with the
 * same run share a group. Merging has to come before the turn, or a reward sold on adjoining days
 * by two offers would land in two groups.
 */
#include "characters/rewards/display/ActionRewardsDisplayHelper.h"

#include "world/restrictions/AnyDayOfTheWeekRestriction.h"

#include <map>

namespace Duskmere::ActionRewardsDisplayHelper {
namespace {

constexpr DatePair NoDays{-1, -1};

// Compares each day only with the run before it, so the order of the list matters: indices 0, 1,
// 2, 4 give {0, 2} and {4, 4}, while 1, 0 gives two runs, which `GetMergedDates` joins later.
std::vector<DatePair> RunsOf(const std::vector<DayOfTheWeek>& days, const ICalendarService& calendar) {
    std::vector<DatePair> runs;
    for (const DayOfTheWeek& day : days) {
        const int index = calendar.GetDayOfTheWeekIndex(day);
        if (!runs.empty() && index == runs.back().LastDay + 1) {
            runs.back().LastDay = index;
        } else {
            runs.push_back({index, index});
        }
    }
    // Never returns an empty list, because `GetRestrictionDates` takes no dates at all to mean the
    // whole week.
    return runs.empty() ? std::vector{NoDays} : runs;
}

DatePair WholeWeek(const ICalendarService& calendar) {
    return {0, calendar.DayOfTheWeekCount()};
}

OrderedMap<RewardData, std::vector<DatePair>> DatesByReward(const ICalendarService& calendar,
                                                            const std::vector<Offer>& offers) {
    OrderedMap<RewardData, std::vector<DatePair>> datesByReward;
    for (const Offer& offer : offers) {
        const std::vector<DatePair> dates = GetRestrictionDates(offer.Restrictions, calendar);
        for (const RewardData& reward : offer.Rewards) {
            // The first use of a reward creates its entry, and later offers add to it.
            std::ranges::copy(dates, std::back_inserter(datesByReward[reward]));
        }
    }
    return datesByReward;
}

} // namespace

std::strong_ordering DatePair::CompareTo(const DatePair& other) const {
    // The starts are compared the other way round, so {2, 4} comes before {0, 4}.
    return LastDay != other.LastDay ? LastDay <=> other.LastDay : other.FirstDay <=> FirstDay;
}

std::vector<RewardGroupToDisplay> GroupRewardsByDay(const ICalendarService& calendar,
                                                    const std::vector<Offer>& offers) {
    std::map<DatePair, std::vector<RewardData>> rewardsByDates;
    for (const auto& [reward, dates] : DatesByReward(calendar, offers)) {
        for (const DatePair& run : GetMergedDates(dates)) {
            // A reward with separate runs is listed under each. The map's order, by last day,
            // becomes the order of the groups.
            rewardsByDates[run].push_back(reward);
        }
    }
    std::vector<RewardGroupToDisplay> groups;
    for (const auto& [run, rewards] : rewardsByDates) {
        groups.emplace_back(ConvertDates(run, calendar), rewards);
    }
    return groups;
}

std::vector<DatePair> GetRestrictionDates(const RestrictionGroup& restrictions, const ICalendarService& calendar) {
    std::vector<DatePair> dates;
    for (const auto& restriction : restrictions.Restrictions()) {
        // Other kinds of restriction do not affect the dates. Several day lists add up.
        if (const auto* days = dynamic_cast<const AnyDayOfTheWeekRestriction*>(restriction.get())) {
            std::ranges::copy(RunsOf(days->DaysOfTheWeek(), calendar), std::back_inserter(dates));
        }
    }
    return dates.empty() ? std::vector{WholeWeek(calendar)} : dates;
}

std::vector<DatePair> GetMergedDates(std::vector<DatePair> dates) {
    std::sort(dates.begin(), dates.end());
    std::vector<DatePair> merged;
    for (const DatePair& run : dates) {
        // After the sort no run ends before an earlier one, so only its start can leave a gap.
        if (!merged.empty() && run.FirstDay <= merged.back().LastDay + 1) {
            // {0, 1} and {2, 4} touch and become {0, 4}. The minimum matters when a later run
            // starts earlier: {1, 2} and {0, 3} become {0, 3}.
            merged.back() = {std::min(merged.back().FirstDay, run.FirstDay), run.LastDay};
        } else {
            merged.push_back(run);
        }
    }
    return merged;
}

std::string ConvertDates(const DatePair& dates, const ICalendarService& calendar) {
    if (dates == WholeWeek(calendar)) {
        return ALL_DAYS_REWARDS_TITLE;
    }
    return GenerateDateString(calendar.GetDayOfTheWeekFromIndex(dates.FirstDay).Name(),
                              calendar.GetDayOfTheWeekFromIndex(dates.LastDay).Name());
}

std::string GenerateDateString(const std::string& firstDay, const std::string& lastDay) {
    // A run of one day has the same name at both ends, and shows it once.
    return firstDay == lastDay ? firstDay : firstDay + " - " + lastDay;
}

} // namespace Duskmere::ActionRewardsDisplayHelper
