/*
 * Builds an action with own rewards, shop items or matching groups, lets the factory pick the
 * strategy that displays them, and compares the preview as text. The town serves as calendar, shop
 * and matching service at once, and reaches the strategies through the container. The choice
 * depends on what the action holds at that moment, so ChooseStrategy has to be called again once
 * items or groups are added.
 */
#include "characters/rewards/display/RewardsDisplayStrategyFactory.h"
#include "platform/core/Text.h"
#include "support/platform/EngineTest.h"
#include "world/actions/SimActionData.h"
#include "world/matching/IActionMatchingService.h"
#include "world/restrictions/AnyDayOfTheWeekRestriction.h"
#include "world/shop/IActionShopService.h"

namespace Duskmere::Testing {
namespace {

/// A week, a shop and matching groups that are only looked up.
class Town final : public Object, public ICalendarService, public IActionShopService, public IActionMatchingService {
public:
    OrderedMap<ActionShopItemId, ActionShopItemData> Items;
    OrderedMap<ActionMatchingGroupId, ActionMatchingGroup> Groups;

private:
    TimeOfDay GetTimeOfDay() const override { return TimeOfDay::DAY; }
    DayOfTheWeek GetDayOfTheWeek() const override { return DayOfTheWeek::MONDAY; }
    // MON is 0 and SUN is 6. A name that is not in the list gives 7, one past the end, which
    // GetDayOfTheWeekFromIndex refuses by throwing.
    int GetDayOfTheWeekIndex(const DayOfTheWeek& day) const override {
        return static_cast<int>(std::ranges::find(_days, day.Name()) - _days.begin());
    }
    DayOfTheWeek GetDayOfTheWeekFromIndex(int index) const override { return DayOfTheWeek(_days.at(index)); }
    int DayOfTheWeekCount() const override { return 6; }
    void SkipDay() override {}

    const ActionShopItemData& GetItemData(const ActionShopItemId& id) const override { return Items.At(id); }
    std::vector<RewardData> PurchaseItem(const SimActionId&, const ActionShopItemId&, bool&) override { return {}; }
    bool CanItemBePurchased(const ActionShopItemId&) const override { return false; }
    const ActionMatchingGroup& GetMatchingGroup(const ActionMatchingGroupId& id) const override {
        return Groups.At(id);
    }

    std::vector<std::string> _days = Split("MON,TUE,WED,THU,FRI,SAT,SUN", ',');
};

RewardData Reward(const std::string& name) {
    return {RewardType::RESOURCES, name, 1, 1};
}

class RewardsDisplayTest : public Platform::Testing::EngineTest {
protected:
    RewardsDisplayTest() {
        // One object is bound under all three interfaces, so what a test adds to the town is what
        // the strategies look up.
        Services().BindInstance(_town).As<ICalendarService, IActionShopService, IActionMatchingService>();
    }

    // Returns the stored item, so that a test can complete it in place, as it does with the extra
    // rewards.
    ActionShopItemData& Sell(const std::string& reward, const std::string& days) {
        // The number of items in the town serves as the id. It stays unique when a test clears the
        // action's list, because the town keeps its items.
        const ActionShopItemId id(std::to_string(_town->Items.size()));
        _action->ActionShopItems.push_back(id);
        return _town->Items.Add(id, {.BaseRewards = {Reward(reward)}, .Restrictions = On(days)});
    }

    RestrictionGroup On(const std::string& dayList) {
        RestrictionGroup restrictions;
        // "Any" is this fixture's word for no restriction at all and is not turned into a day. A
        // list such as "MON,TUE" becomes one restriction that holds both days.
        if (dayList != "Any") {
            std::vector<DayOfTheWeek> days;
            for (const std::string& day : Split(dayList, ',')) {
                days.emplace_back(day);
            }
            restrictions.AddRestriction(std::make_shared<AnyDayOfTheWeekRestriction>(_town, days));
        }
        return restrictions;
    }

    void ChooseStrategy() {
        _action->SetRewardsDisplayStrategy(
            Services().Create<RewardsDisplayStrategyFactory>()->GetRewardsDisplayStrategy(_action));
    }

    std::string Preview() const {
        std::string preview;
        for (const RewardGroupToDisplay& group : _action->RewardsToDisplay()) {
            // Own rewards come in a group without a title, which gives "[: Own]".
            preview += "[" + group.Title + ":";
            for (const RewardData& reward : group.Rewards) {
                preview += " " + reward.Name;
            }
            preview += "]";
        }
        return preview;
    }

    std::shared_ptr<Town> _town = std::make_shared<Town>();
    std::shared_ptr<SimActionData> _action =
        std::make_shared<SimActionData>(SimActionId("Tea", StoryType::GRINDING), "Tea", "", "", LocationId("Cafe"),
                                        SimActionData::SimActionOrigin::GrindingAction);
};

TEST_F(RewardsDisplayTest, MatchingGoesBeforeTheShopAndTheShopBeforeOwnRewards) {
    ChooseStrategy();
    // Added after the choice and still shown, so own rewards are read when the preview is made and
    // not when the strategy is picked.
    _action->Rewards.push_back(Reward("Own"));
    EXPECT_EQ(Preview(), "[: Own]");

    Sell("Base", "Any").ExtraRewardsIfActionSucceed = {Reward("Extra")};
    ChooseStrategy();
    // The shop replaces the own reward instead of joining it, and the extra reward stands before
    // the base one.
    EXPECT_EQ(Preview(), "[All Days: Extra Base]");

    _town->Groups.Add(ActionMatchingGroupId("Both"), {.RewardIfCorrectlyMatch = Reward("Right"),
                                                      .RewardIfIncorrectlyMatch = Reward("Wrong"),
                                                      .Restrictions = On("SAT")});
    // FRI is added after SAT but shown first. Without a reward for a wrong match, the group lists
    // just the right one.
    _town->Groups.Add(ActionMatchingGroupId("One"),
                      {.RewardIfCorrectlyMatch = Reward("Prize"), .Restrictions = On("FRI")});
    _action->MatchingGroupIds = _town->Groups.Keys();
    ChooseStrategy();
    EXPECT_EQ(Preview(), "[FRI: Prize][SAT: Right Wrong]");
}

TEST_F(RewardsDisplayTest, RewardsAreGroupedByRunsOfDays) {
    using Shelf = std::vector<std::pair<std::string, std::string>>;
    // The first shop joins MON to WED and THU into one run, and the second has a gap and gives
    // two. The week does not wrap: in the third, B on SUN and MON makes two runs, and A shares the
    // one on MON. In the last, runs that overlap without being equal stay apart; C with one day
    // comes first, then B and A with three days each, by their first day.
    const std::pair<Shelf, const char*> shops[] = {
        {{{"A", "MON,TUE,WED"}, {"A", "THU"}}, "[MON - THU: A]"},
        {{{"A", "THU,FRI"}, {"A", "MON,TUE"}}, "[MON - TUE: A][THU - FRI: A]"},
        {{{"B", "SUN,MON"}, {"A", "MON"}}, "[MON: B A][SUN: B]"},
        {{{"A", "TUE,WED"}, {"A", "Any"}}, "[All Days: A]"},
        {{{"A", "MON,TUE"}, {"A", "THU,FRI"}, {"A", "Any"}}, "[MON - TUE: A][All Days: A]"},
        {{{"A", "TUE,WED,THU"}, {"B", "MON,TUE,WED"}, {"C", "WED"}}, "[WED: C][MON - WED: B][TUE - THU: A]"},
    };
    for (const auto& [shelf, preview] : shops) {
        _action->ActionShopItems.clear();
        for (const auto& [reward, days] : shelf) {
            Sell(reward, days);
        }
        ChooseStrategy();
        EXPECT_EQ(Preview(), preview);
    }
}

} // namespace

} // namespace Duskmere::Testing
