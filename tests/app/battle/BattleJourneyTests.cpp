/*
 * Plays battles through the game's own interface with short scripts, then checks the stages heard
 * on the event bus, the energy and stories counted, and what the screen shows. A test first edits
 * stats or content, then goes through MeetTheMoths to the team button and through Fight to the
 * first choice of a skill. From there it taps on by script or lets FightUntil play. The witness of
 * the base fixture gathers stages and team names over the whole test, so a test that waits for a
 * stage a second time has to clear them. The parameterised fixture takes the same road with broken
 * content and expects the outcome of a retreat.
 */
#include "app/battle/BattleTest.h"
#include "battle/fighters/BattleAnimationEventsReceiver.h"
#include "battle/fighters/BattleCharacterView.h"
#include "battle/model/BattleModelEvents.h"
#include "battle/model/IBattleSkill.h"
#include "platform/animation/animator/Animator.h"
#include "support/foundation/EventRecorder.h"
#include "support/platform/EngineTest.h"

#include <gmock/gmock.h>

namespace Duskmere::Testing {
namespace {

using enum BattleStage;
using Platform::Testing::LogCapture;
using testing::ElementsAre;
using testing::HasSubstr;

class BattleJourney : public BattleTest {
protected:
    // Swaps the story before any test body runs; a test that needs another flow replaces the same
    // asset again.
    BattleJourney() { SkipTheTalk(); }

    // Compares with the energy noted in MeetTheMoths, so it means something only after that call.
    void ExpectNothingSpent() {
        EXPECT_EQ(Held("Energy"), EnergyBefore);
        EXPECT_EQ(StoriesCompleted, 0);
    }
};

TEST_F(BattleJourney, AWinResumesTheStory) {
    MeetTheMoths();
    Fight({"Quenna"});
    Play("until We won.\nuntil FullRewardListView");
    EXPECT_EQ(Witness->Count(BattleUnitKilled), 2);
    EXPECT_EQ(StoriesCompleted, 1);
}

TEST_F(BattleJourney, ALossCostsNoEnergyAndOpensTheContacts) {
    // With one point of health the first hit fells her, and with no friends in the team that loses
    // the battle instead of starting her cooldown.
    SetStat("MainHeroine", "Health", 1);
    MeetTheMoths();
    Fight({});
    Play("until Defeated\ntap CloseBattle\nwait ContactListView");
    EXPECT_EQ(Witness->Count(BattleMCDied), 1);
    ExpectNothingSpent();
}

TEST_F(BattleJourney, LeavingInTheMiddleOfACastEndsTheStory) {
    MeetTheMoths();
    Fight({"Quenna"});
    // Leaving 0.4 seconds after the tap catches the cast half way. The last five seconds give
    // anything still pending from it time to complete the story wrongly before the counts are
    // checked.
    Play(R"(tap Chime
            run 0.4
            tap LeaveBattle
            wait You slipped away
            tap CloseBattle
            wait BottomBar
            run 5)");
    ExpectNothingSpent();
}

TEST_F(BattleJourney, ATutorialThatFailsWhileItHoldsTheFightStillLetsHerRetreat) {
    // With these two entries in the player's data the battle's own tutorial still plays, which the
    // script below relies on.
    EditContent("new-player.json",
                [](Json& player) { player["TutorialManagerUserData"] = Json::array({"FirstMission", "FirstShop"}); });
    const std::string resume = "<ResumeBattleTutorialStepConfig";
    std::string tutorials = ReadFile(Options.Host.AssetFolders.front() / "Tutorial/Config/TutorialManagerConfig.xml");
    // Puts the failing step right before the one that would resume the battle, so the fight is
    // still held when it fails. If the config has no such step, find gives npos and insert throws,
    // which stops the test here.
    tutorials.insert(tutorials.find(resume),
                     R"(<LaunchSimActionTutorialStepConfig id="Broken" simActionId="RetiredAction,Grinding"/>)");
    ReplaceAsset("Tutorial/Config/TutorialManagerConfig", tutorials);
    Errors.Allow("RetiredAction");

    MeetTheMoths();
    Fight({"Quenna"});
    Play(R"(wait How tiresome
            tap Got it
            tap Got it
            tap Skill1
            run 1
            tap LeaveBattle
            wait You slipped away
            tap CloseBattle
            wait BottomBar)");
    ExpectNothingSpent();
}

TEST_F(BattleJourney, CancellingTheSelectionEndsTheStory) {
    MeetTheMoths();
    // The first step back closes the selection and returns to the story's button; the second
    // leaves the story itself.
    Play("tap ChooseTeam\ntap TopBarBack\nwait ChooseTeam\ntap TopBarBack\nwait BottomBar\nabsent "
         "CharacterSelectionView");
    // Team is filled by BattleStartedEvent, so an empty one shows that no battle began.
    EXPECT_TRUE(Witness->Team.empty());
    ExpectNothingSpent();
}

TEST_F(BattleJourney, RetreatingAsTheLastMothFallsKeepsTheWin) {
    SetStat("MainHeroine", "Attack", 500);
    MeetTheMoths();
    Fight({});
    FightUntil(BattleUnitKilled);
    // FightUntil returns at once for a stage already counted. Without this the second call would
    // stop at the first moth's fall, and the retreat would come too early.
    Witness->Stages.clear();
    FightUntil(BattleUnitKilled);
    Play("tap LeaveBattle\nuntil We won.");
}

TEST_F(BattleJourney, ContactsMoveBetweenTheListAndTheTeam) {
    // The hub opens first so that the unlock reaches the characters service of the running game.
    // MeetTheMoths then calls OpenHub again.
    OpenHub();
    Get<ICharactersService>().UnlockCharacter(CharacterId("Bram"));
    MeetTheMoths();
    // Quenna is picked and then gives way to Bram. Once she is added again both contacts are in
    // the team, so the list has nobody left to offer. Removing a fighter drops Bram, and stepping
    // back from the confirmed team must keep the choice, which leaves the heroine and Quenna.
    Play(R"(tap ChooseTeam
            tap AddFighter
            tap Quenna
            tap Quenna
            tap Bram
            absent Quenna
            tap AddFighter
            tap Quenna
            tap AddFighter
            wait Nobody else can come yet
            tap RemoveFighter
            absent Bram
            tap ConfirmTeam
            tap TopBarBack
            tap ConfirmTeam
            tap Fight
            wait Skill1)");
    EXPECT_THAT(Witness->Team, ElementsAre("MainHeroine", "Quenna"));
}

TEST_F(BattleJourney, AFullBarOffersTheComboWhichEmptiesItAndRalliesQuenna) {
    // Weak attacks keep the moths alive long enough for the bar to fill.
    SetStat("MainHeroine", "Attack", 1);
    SetStat("Quenna", "Attack", 5);
    MeetTheMoths();
    Fight({"Quenna"});
    Play("until Rush Hour");
    // Index 0 is the heroine, so 1 is Quenna, the first friend.
    EXPECT_EQ(Bars(1).BuildFill.Get(), 1);
    EXPECT_EQ(Get<SceneManager>().FindNode("Skill3")->Find("Icon")->ChildCount(), 1);

    Play("tap Rush Hour");
    // Drops the hits made while the bar was filling, so that the counts below start with the
    // combo.
    Witness->Stages.clear();
    FightUntil(BattleSkillHitEnemy);
    EXPECT_EQ(Witness->Count(BattleSkillHitAlly), 1);
    EXPECT_EQ(Bars(1).CurrentBuildBar.Get(), 0);
    const auto isRally = [](const auto& icon) { return icon->EffectType.Get() == EffectType::AttackBuff; };
    EXPECT_EQ(std::ranges::count_if(*Bars(1).ActiveStatusEffects, isRally), 1);

    Play("wait Skill1");
    // By the next choice of a skill the buff has run out, so its icon must be gone too.
    EXPECT_EQ(std::ranges::count_if(*Bars(1).ActiveStatusEffects, isRally), 0);
}

TEST_F(BattleJourney, TheFallenHeroineCountsHerTurnsAndComesBack) {
    // The heroine falls to the first hit, while Quenna has health enough to hold out. Both hit for
    // little, so the moths outlast the two turns of the cooldown.
    SetStat("MainHeroine", "Health", 1);
    SetStat("MainHeroine", "Attack", 1);
    SetStat("Quenna", "Health", 5000);
    SetStat("Quenna", "Attack", 1);
    MeetTheMoths();
    Fight({"Quenna"});
    EXPECT_FALSE(Bars(0).ShowBuildupBar.Get());

    FightUntil(BattleMCDied);
    EXPECT_EQ(Bars(0).CurrentHealth.Get(), 0);
    EXPECT_TRUE(Bars(0).IsMCOnCooldown.Get());
    EXPECT_EQ(Bars(0).CooldownText.Get(), "0/2");

    FightUntil(BattleMCRevived);
    // The text went from "0/2" at her fall to "2/2" here, so both turns were counted before she
    // came back.
    EXPECT_EQ(Bars(0).CooldownText.Get(), "2/2");
    EXPECT_GT(Bars(0).CurrentHealth.Get(), 0);
    EXPECT_FALSE(Bars(0).ShowBuildupBar.Get());
    Play("wait Skill1");
}

TEST_F(BattleJourney, APauseHoldsTheFeedingOfTheBarsUntilItIsLifted) {
    OpenHub();
    Get<ICharactersService>().UnlockCharacter(CharacterId("Bram"));
    MeetTheMoths();
    Fight({"Quenna", "Bram"});
    // The witness answers this stage by dispatching a pause from inside its handler, so the battle
    // is held just as the first feeding begins.
    Witness->PauseAt = BattleStartedBuildUp;
    FightUntil(BattleStartedBuildUp);
    Play("run 3");
    // Three seconds pass without a second feeding; with two friends in the team a battle that
    // ignored the pause would have gone on.
    EXPECT_EQ(Witness->Count(BattleStartedBuildUp), 1);

    // Has to come before the resume, or the second feeding would ask for another pause that
    // nothing lifts.
    Witness->PauseAt.reset();
    Get<IEventBus>().DispatchSync(BattleResumeEvent{});
    FightUntil(BattleEndedBuildUp);
    EXPECT_EQ(Witness->Count(BattleStartedBuildUp), 2);
}

TEST_F(BattleJourney, ABoltThatLandsLateDoesNotEndTheNextCast) {
    SetStat("MainHeroine", "Attack", 1);
    SetStat("Quenna", "Attack", 1);
    MeetTheMoths();
    Fight({"Quenna"});
    EventRecorder<SkillBattleEvent> casts(Get<IEventBus>());
    // Waiting for the button to go and come back lets one whole cast pass, which records a real
    // skill to replay below.
    Play("tap Skill1\nabsent Skill1\nwait Skill1");
    ASSERT_FALSE(casts.Events.empty());
    const Handle<IBattleSkill> skill = casts.Events.front().BattleSkill;

    // The battle waits at the menu; her clip is stilled, so the test alone sends its events.
    const auto views = Get<SceneManager>().FindNode("Battle")->GetComponentsInChildren<BattleCharacterView>();
    // The views list the party first and the enemies after it, so the first is the heroine and the
    // last is a moth.
    BattleCharacterView& heroine = *views.at(0);
    heroine.GetNode().GetComponent<Animator>()->SetEnabled(false);
    auto& clip = *heroine.GetNode().GetComponent<BattleAnimationEventsReceiver>();
    const BattleCharacterViews target{views.back()};

    const Task<> first = heroine.ShowSkill(skill, target);
    clip.OnShowTransitionParticles();
    // Ends the first clip right after its particles were sent off, so the first task completes
    // while the bolt may still be under way.
    clip.OnAnimationEnd();
    RunFrames(2);
    ASSERT_TRUE(first.IsCompleted());

    const Task<> second = heroine.ShowSkill(skill, target);
    // 300 frames give the first bolt time to land. The second cast has had no animation end of its
    // own yet, so it must still be open.
    RunFrames(5 * 60);
    EXPECT_FALSE(second.IsCompleted()) << "the first cast's bolt ended it";
    clip.OnAnimationEnd();
    RunFrames(2);
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(BattleJourney, TenBattlesInARowLeaveNothingBehind) {
    // The block after the win calls "Start" instead of ending the story, so one story leads from
    // battle to battle and no hub visit comes between them.
    ReplaceAsset("Narrative/Missions/Bellringer/Chapter1/MothsToAFlame/MothHunt", R"(<Flowchart>
        <Block name="Start"><StartCombat continuationBlock="Won"/></Block>
        <Block name="Won"><Say character="Quenna">We won.</Say><Call targetBlock="Start"/></Block></Flowchart>)");
    MeetTheMoths();
    const auto objectsAfterABattle = [this] {
        Fight({"Quenna"});
        return Play("until We won.\nuntil ChooseTeam\nrun 2\nstats")["objects"].get<int>();
    };
    const int afterTheFirst = objectsAfterABattle();
    // Nine battles here and one more in the check below make ten after the baseline.
    for (int battle = 1; battle < 10; ++battle) {
        objectsAfterABattle();
    }
    // A single object kept from each battle would make ten.
    EXPECT_NEAR(objectsAfterABattle(), afterTheFirst, 2);
}

TEST_F(BattleJourney, BattlesThatAreLeftLeaveNothingBehind) {
    // Leaves at a chosen moment after the tap on Chime, from at once to 4.2 seconds later, so that
    // different stages of the cast are cut short. Each round goes back to the main hub before
    // counting, which makes the numbers comparable.
    const auto objectsAfterLeaving = [this](const char* moment) {
        MeetTheMoths();
        Fight({"Quenna"});
        Play(Format("tap Chime\nrun {0}\ntap LeaveBattle\ntap CloseBattle\nwait BottomBar\nrun 1", moment));
        Play("tap HomeWidget\nwait MainHubView");
        return Play("run 3\nstats")["objects"];
    };
    const Json afterTheFirst = objectsAfterLeaving("0");
    for (const char* moment : {"0.5", "1.2", "4.2"}) {
        EXPECT_EQ(objectsAfterLeaving(moment), afterTheFirst) << moment;
    }
}

/// Content that breaks the first battle, and what a new player does until it breaks.
struct Breakage {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* Name;
    const char* File;
    std::function<void(Json&)> Edit;
    // Script played after the tap on Fight, up to the point where the edited content is used.
    const char* Reach;
    // Text that the one logged error must contain.
    const char* Cause;
};

/// Past the first battle's tutorial, to the heroine's first cast.
constexpr char FirstCast[] = "wait How tiresome\ntap Got it\nwait Choose a skill\ntap Got it\ntap Skill1";

// Returns a reference into the rows, so that assigning through it changes the content. A missing
// id throws, which keeps a test from running on unbroken content.
Json& RowOf(Json& rows, const char* column, const char* id) {
    for (Json& row : rows) {
        if (row[column] == id) {
            return row;
        }
    }
    throw KeyNotFoundError(id);
}

class BrokenBattle : public BattleJourney, public testing::WithParamInterface<Breakage> {
protected:
    BrokenBattle() {
        EditContent("new-player.json", [](Json& player) {
            player["TutorialManagerUserData"] = Json::array({"FirstMission", "FirstShop"});
        });
        EditContent(GetParam().File, GetParam().Edit);
        // The local backend would refuse some of these, but one elsewhere might serve them.
        ServeContentUnchecked();
    }
};

TEST_P(BrokenBattle, EndsAsARetreatWouldOnceThePlayerHasReadWhy) {
    LogCapture logs;
    Errors.Allow("The battle could not go on");
    MeetTheMoths();
    // Fight is not used here because it waits for Skill1, which a battle that fails during its
    // set-up does not reach.
    Play("tap ChooseTeam\ntap ConfirmTeam\ntap Fight");
    Play(GetParam().Reach);
    // The message must stay for three seconds until it is confirmed, and the mission must be open
    // to play again afterwards.
    Play(R"(wait The fight could not go on
            run 3
            tap Confirm
            wait BottomBar
            absent BattleMenuView
            tap GoToMission
            wait PlayAction)");
    ExpectNothingSpent();
    // A single matcher means exactly one error, so the cause may not be logged again further up.
    EXPECT_THAT(logs.TakeErrors(), ElementsAre(HasSubstr(GetParam().Cause)));
}

// The cases fail at different depths. "Nonsense" is no skill and stops the set-up, while "Rewind"
// gets through it and leaves the heroine without a skill in her turn.
INSTANTIATE_TEST_SUITE_P(
    Battle, BrokenBattle,
    testing::Values(Breakage{"SetUp", "config/Battles.json",
                             [](Json& rows) { RowOf(rows, "_Id", "Battle_Moths")["_ForcedSkills"] = "Nonsense"; },
                             "run 1", "Skill is null for Nonsense"},
                    Breakage{"Turn", "config/Battles.json",
                             [](Json& rows) { RowOf(rows, "_Id", "Battle_Moths")["_ForcedSkills"] = "Rewind"; },
                             FirstCast, "Expected at least 1 skill for MainHeroine"},
                    Breakage{"View", "config/SkillsEffects.json",
                             [](Json& rows) {
                                 // The missing effect matters only when a hit is shown, so this
                                 // case has to get as far as the first cast.
                                 Json& hit = RowOf(rows, "_SkillEffectID", "Hit");
                                 hit["_Effect_FX"] = "Nowhere";
                                 hit["_Effect_FX_Spawn"] = "Chest";
                             },
                             FirstCast, "There is no effect 'Nowhere'"},
                    Breakage{"Arena", "config/Battles.json",
                             [](Json& rows) { RowOf(rows, "_Id", "Battle_Moths")["_MapId"] = "Nowhere"; }, "run 1",
                             "There is no Template 'Environments/Battle/Nowhere/Nowhere'"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Duskmere::Testing
