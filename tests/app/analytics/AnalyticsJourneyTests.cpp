/*
 * Checks the analytics events that the local backend has received, name by name and field by
 * field. Two tests play the first mission through the driver, and the third puts events on the bus
 * itself, with no battle or purchase played. ReportedFrom closes the game and flattens the
 * received events into one text, which is compared as a whole, so a missing, additional or
 * reordered event fails. Nothing may be played between the last event of interest and that call,
 * or it would join the report.
 */
#include "battle/BattleEvents.h"
#include "characters/catalogue/CharacterEvents.h"
#include "characters/clothes/ClothesEvents.h"
#include "characters/inventory/InventoryEvents.h"
#include "characters/skills/Skill.h"
#include "foundation/eventbus/IEventBus.h"
#include "story/missions/progress/IMissionsUserDataService.h"
#include "support/app/GameTest.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere::Testing {

namespace {

using namespace Platform;

// The report starts at a chosen event, so what the opening of the game sends before it need not be
// listed.
class AnalyticsJourney : public GameTest {
protected:
    /// What the backend has from that event on: each event's name, and its fields in order, without their quotes.
    std::string ReportedFrom(std::string_view firstEvent) {
        // Three seconds of game time let the last events go out. The game is then closed before
        // the backend's record is read.
        Play("run 3");
        Close();
        std::string report;
        for (const Json& event : ReceivedEvents()) {
            const std::string name = event["common_data"]["event_name"];
            // The empty report doubles as the flag for "not started yet": once the first event is
            // in, later ones are added whatever their name. If the event never came, the result is
            // an empty string.
            if (report.empty() && name != firstEvent) {
                continue;
            }
            // Each event begins with a line break, so the expected texts start with one too, right
            // after the opening bracket of the raw string.
            report += "\n" + name;
            for (const auto& [key, value] : event["event_data"].items()) {
                // Every field must have been sent as a string, even a number such as step_number;
                // get throws for any other type.
                report += Format(" {0}={1}", key, value.get<std::string>());
            }
        }
        // The fields hold JSON text of their own, so {"energy_balance":"40"} becomes
        // {energy_balance:40}. This makes the report easier to read, but it no longer tells a
        // number from a string.
        std::erase(report, '"');
        return report;
    }
};

TEST_F(AnalyticsJourney, TheFirstMissionReachesTheBackendEventByEvent) {
    // Two actions are played. The first "until" runs through TheWatch to its rewards; then come
    // the taps of the tutorial, and the second "until" runs through BreadAndAnswers to the rewards
    // of the mission.
    Play(R"(tap Accept
            until FullRewardListView
            tap Claim
            tap Got it
            tap Got it
            tap Got it
            tap GoToMission
            tap PlayAction
            until FullRewardListView)");
    // The energy shows when an event is built: BreadAndAnswers starts with 40 and completes with
    // 37, so the start is reported before the cost of 3 is taken and the completion after it. The
    // action shows it as well: the item_earned events still name TheWatch, as the items are given
    // before BreadAndAnswers counts as the latest action, while mission_completed already names
    // it.
    EXPECT_EQ(ReportedFrom("action_started"), R"(
action_started stats={mc_level:1} user={energy_balance:40} action={action_id:TheWatch,action_type:Campaign}
action_completed stats={mc_level:1} user={energy_balance:40} action={action_id:TheWatch,action_type:Campaign} reward={choice_rewards:[],action_rewards:[{stat_current_amount:5,action_reward_type:Courage,action_reward_amount:1}]}
screen_accessed stats={mc_level:1} user={energy_balance:40} action={action_id:TheWatch} navigation={menu_id:MainHubView}
screen_accessed stats={mc_level:1} user={energy_balance:40} action={action_id:TheWatch} navigation={menu_id:BoroughAreaView}
screen_accessed stats={mc_level:1} user={energy_balance:40} action={action_id:TheWatch} navigation={menu_id:FullRewardListView}
tutorial_step stats={mc_level:1} user={energy_balance:40} step_number=0 tutorial_name=FirstMission step_name=Begin
tutorial_step stats={mc_level:1} user={energy_balance:40} step_number=1 tutorial_name=FirstMission step_name=Welcome
tutorial_step stats={mc_level:1} user={energy_balance:40} step_number=2 tutorial_name=FirstMission step_name=Calendar
tutorial_step stats={mc_level:1} user={energy_balance:40} step_number=3 tutorial_name=FirstMission step_name=Energy
tutorial_step stats={mc_level:1} user={energy_balance:40} step_number=4 tutorial_name=FirstMission step_name=PointAtMission
tutorial_step stats={mc_level:1} user={energy_balance:40} step_number=5 tutorial_name=FirstMission step_name=TapMission
tutorial_step stats={mc_level:1} user={energy_balance:40} step_number=6 tutorial_name=FirstMission step_name=PointAtAction
tutorial_step stats={mc_level:1} user={energy_balance:40} step_number=7 tutorial_name=FirstMission step_name=TapAction
action_started stats={mc_level:1} user={energy_balance:40} action={action_id:BreadAndAnswers,action_type:Campaign}
action_completed stats={mc_level:1} user={energy_balance:37} action={action_id:BreadAndAnswers,action_type:Campaign} reward={choice_rewards:[],action_rewards:[{stat_current_amount:4,action_reward_type:Smarts,action_reward_amount:1}]}
item_earned stats={mc_level:1} user={energy_balance:37} action={action_id:TheWatch} operation={operations:[{source_category:MissionCompleted,source_subcategory:ThirteenOClock,item_category:CharacterShard,item_subcategory:Bram,amount:5,current_amount:0}]}
item_earned stats={mc_level:1} user={energy_balance:37} action={action_id:TheWatch} operation={operations:[{source_category:MissionCompleted,source_subcategory:ThirteenOClock,item_category:LevelUpItem,item_subcategory:BrassCog,amount:2,current_amount:2}]}
item_earned stats={mc_level:1} user={energy_balance:37} action={action_id:TheWatch} operation={operations:[{source_category:MissionCompleted,source_subcategory:ThirteenOClock,item_category:Clothes,item_subcategory:KnitScarf,amount:1,current_amount:1}]}
mission_completed stats={mc_level:1} user={energy_balance:37} action={action_id:BreadAndAnswers,action_type:Campaign,mission_id:ThirteenOClock} reward={choice_rewards:[],action_rewards:[{action_reward_type:Bram,action_reward_amount:5},{action_reward_type:BrassCog,action_reward_amount:2},{action_reward_type:KnitScarf,action_reward_amount:1}]}
screen_accessed stats={mc_level:1} user={energy_balance:37} action={action_id:BreadAndAnswers} navigation={menu_id:MainHubView}
screen_accessed stats={mc_level:1} user={energy_balance:37} action={action_id:BreadAndAnswers} navigation={menu_id:BoroughAreaView}
screen_accessed stats={mc_level:1} user={energy_balance:37} action={action_id:BreadAndAnswers} navigation={menu_id:FullRewardListView}
screen_accessed stats={mc_level:1} user={energy_balance:37} action={action_id:BreadAndAnswers} navigation={menu_id:FullRewardListView}
tutorial_step stats={mc_level:1} user={energy_balance:37} step_number=8 tutorial_name=FirstMission step_name=AwaitBakery
tutorial_finished tutorial_name=FirstMission)");
}

TEST_F(AnalyticsJourney, AnEventThatCannotBeBuiltStillLetsTheMissionCountTheAction) {
    // She has a stat that her character's configuration does not scale, so the report of its reward cannot be written.
    EditContent("new-player.json", [](Json& player) {
        // She needs to own the stat, so that what fails is the report and not the reward.
        player["CharacterServiceUserData"]["MainHeroine"]["m_Stats"]["Luck"] = {{"Amount", 1}};
    });
    // The reward of the first row of the story, which belongs to TheWatch, becomes that stat.
    EditContent("config/MainStory.json", [](Json& rows) { rows[0]["_A1Reward_Name"] = "Luck"; });
    // The edits and this call come before the first Play, since the game takes its content from
    // the backend as it starts.
    ServeContentUnchecked();
    // The lost event is logged as an error, so the allowance is given before the action is played.
    Play(R"(allow-error An analytics event was lost
            tap Accept
            until FullRewardListView
            tap Claim)");
    // The action counts as completed although its own event was lost.
    EXPECT_EQ(Get<IMissionsUserDataService>().LatestCompletedAction().Name(), "TheWatch");
    // Going on to the next action proves that the mission moved forward and that the tutorial
    // still follows it.
    Play("tap Got it\ntap Got it\ntap Got it\nwait Tap Go\ntap GoToMission\nwait Get bread and answers");
}

TEST_F(AnalyticsJourney, BattlesFriendsAndPurchasesCarryTheirOwnBlocks) {
    // The story is not played here, so there is no latest action yet. That is why events which
    // name no action themselves report an empty action_id below.
    SkipTerms();
    Play("wait MainHubView");
    // The levels 1 and 2 return as team_slot_1_level and team_slot_2_level, in the order of the
    // team.
    const std::vector<BattleCharacterDefinition> team{{CharacterId("MainHeroine"), 1}, {CharacterId("Quenna"), 2}};
    const SimActionId hunt("MothHunt", StoryType::MAIN);
    const auto skill = std::make_shared<Skill>();
    skill->SkillId = SkillId("Slash");
    // The same skill is listed twice on purpose: repeats must be kept, and the report shows
    // "Slash,Slash".
    const BattleResult result{
        .Outcome = BattleResult::BattleOutcome::Lose, .Duration = 12, .Turns = 3, .Skills = {skill, skill}};

    auto& bus = Get<IEventBus>();
    // The report follows the order of these calls, so a new event here needs its line at the same
    // place below.
    bus.DispatchSync(OutOfEnergyEvent{.SimActionId = hunt});
    bus.DispatchSync(BattleStartedEvent{.BattleId = BattleId("Battle_Tower"), .Characters = team});
    bus.DispatchSync(BattleEndedEvent{.Characters = team, .SimActionId = hunt, .BattleOutcome = result});
    bus.DispatchSync(ContactUnlockedEvent{.ContactId = CharacterId("Quenna")});
    // The event carries no level. The reported new_level of 1 therefore comes from the player's
    // own Quenna and not from the team above, where she has level 2.
    bus.DispatchSync(OnLevelUpCharacter{.CharacterId = CharacterId("Quenna")});
    // Only the access point is given; the clothes in the report are those that the heroine is
    // wearing.
    bus.DispatchSync(ChangedOutfitEvent{.AccessPoint = "Hub"});
    // A cost of two resources makes one item_spent event with two operations, in the order in
    // which they were added.
    bus.DispatchSync(
        ItemSpentEvent{.Cost = ResourceCost("Coins", 5).Add(ResourceCost("BrassCog", 2)), .Source = "CharacterView"});
    // combat_started gives "null" as its action because the event has a field for one that was
    // left unset, whereas combat_completed names MothHunt. In item_spent, current_amount is what
    // the player holds: BrassCog shows 0 although 2 are reported as spent, since none was earned
    // in this test.
    EXPECT_EQ(ReportedFrom("out_of_energy"), R"(
out_of_energy stats={mc_level:1} user={energy_balance:40} action={action_id:MothHunt}
combat_started stats={mc_level:1,team_slot_1_level:1,team_slot_2_level:2} user={energy_balance:40} battle={team_slot_1_char:MainHeroine,team_slot_2_char:Quenna} action={action_id:null}
combat_completed stats={mc_level:1,team_slot_1_level:1,team_slot_2_level:2} user={energy_balance:40} battle={team_slot_1_char:MainHeroine,team_slot_2_char:Quenna,battle_outcome:Lose,battle_duration:12,turns:3,skill:Slash,Slash} action={action_id:MothHunt}
character_unlocked stats={mc_level:1,char_id:Quenna} user={energy_balance:40} action={action_id:}
character_level_up stats={mc_level:1,char_id:Quenna,new_level:1} user={energy_balance:40} action={action_id:}
outfit_changed stats={mc_level:1} user={energy_balance:40} action={action_id:} navigation={access_point:Hub} customization={clothing_id:Jacket_DenimJacket, Top_StripedTee, Bottom_BlackJeans, Shoes_CanvasSneakers}
item_spent stats={mc_level:1} user={energy_balance:40} action={action_id:} operation={operations:[{source_category:CharacterView,source_subcategory:null,spend_category:null,spend_subcategory:Coins,amount:5,current_amount:100},{source_category:CharacterView,source_subcategory:null,spend_category:null,spend_subcategory:BrassCog,amount:2,current_amount:0}]})");
    // Looks at one field with its quotes, which the report leaves out: the block is sent as text,
    // and the number within it is a string as well.
    EXPECT_EQ(ReceivedEvents().back()["event_data"]["user"], R"({"energy_balance":"40"})");
}

} // namespace

} // namespace Duskmere::Testing
