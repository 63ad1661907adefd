/*
 * Plays single battles on the event bus and compares what the listeners were told, what the menus
 * offered and how the battle ended. A test prepares a setup, begins it, runs frames up to a chosen
 * moment and then steps in: it pauses, leaves, fells a fighter or lets a listener throw. Finish
 * then yields the result. The Chronicle belongs to the fixture and hears every battle of a test,
 * so its lines add up across battles until they are cleared.
 */
#include "HeadlessBattle.h"
#include "battle/BattleEvents.h"
#include "battle/model/BattleModelEvents.h"
#include "battle/model/Rosters.h"
#include "battle/model/characters/MainBattleCharacter.h"
#include "platform/tasks/Waits.h"
#include "support/foundation/EventRecorder.h"

namespace Duskmere::Testing {
namespace {

using Lines = std::vector<std::string>;

/// Stands in for the views: it writes down what it is told, and may take time over a hit.
class Chronicle final : public Object,
                        IEventListener<BattleStageEvent>,
                        IEventListener<SkillBattleEvent>,
                        IEventListener<SkillEffectBeginCastEvent>,
                        IEventListener<BattleActionAppliedEvent>,
                        IEventListener<BattleStatusEffectActivatedEvent>,
                        IEventListener<BattleBuildUpUpdatedEvent>,
                        IEventListener<BattleBuildUpUpdatedByMCEvent> {
public:
    Lines Told;
    // At zero a hit is over as soon as it is written down; above zero the battle has to wait for
    // it.
    float SecondsPerHit = 0;
    // Counts hits whose showing is over, so it lags behind the "on ..." lines while a hit is still
    // being shown.
    int HitsShown = 0;

    explicit Chronicle(IEventBus& bus)
        : _subscription(
              bus.Subscribe<BattleStageEvent, SkillBattleEvent, SkillEffectBeginCastEvent, BattleActionAppliedEvent,
                            BattleStatusEffectActivatedEvent, BattleBuildUpUpdatedEvent, BattleBuildUpUpdatedByMCEvent>(
                  this)) {}

    auto Count(const std::string& line) const { return std::ranges::count(Told, line); }

private:
    // Not a coroutine: the line is stored during the call itself, and the task returned is already
    // complete.
    Task<> Tell(std::string line) {
        Told.push_back(std::move(line));
        return {};
    }

    Task<> OnEvent(BattleStageEvent event) override {
        using enum BattleStage;
        // A stage without a name here makes at() throw, so a new stage cannot slip by unnoticed.
        const std::map<BattleStage, std::string> names{{BattleInitialized, "begin"},
                                                       {BattleTurnStarted, "turn"},
                                                       {BattleShowedSkills, "menu"},
                                                       {BattleMCRevived, "revived"},
                                                       {BattleEnded, "end"}};
        return Tell(names.at(event.Stage));
    }

    Task<> OnEvent(SkillBattleEvent event) override {
        return Tell(event.BattleSkill->Caster()->ToString() + ": " + event.BattleSkill->ToString());
    }
    Task<> OnEvent(SkillEffectBeginCastEvent event) override { return Tell(event.StatusEffect->StatusEffect().Name); }
    Task<> OnEvent(BattleStatusEffectActivatedEvent event) override {
        return Tell("lasts on " + NamesOf(event.Targets));
    }
    Task<> OnEvent(BattleBuildUpUpdatedEvent) override { return Tell("charge"); }
    Task<> OnEvent(BattleBuildUpUpdatedByMCEvent) override { return Tell("feed"); }

    // The line is written before the wait and the hit counted after it. Tests use the gap between
    // the two to step in while a hit is on show.
    Task<> OnEvent(BattleActionAppliedEvent event) override {
        co_await Tell("on " + event.Target->ToString());
        if (SecondsPerHit > 0) {
            co_await DelaySeconds(SecondsPerHit);
        }
        ++HitsShown;
    }

    Subscription _subscription;
};

class BattleFlowTest : public BattleTest {
protected:
    /// Against an enemy that has one skill, and that takes long to fall or to win.
    BattleSetup Sparring(Team team, std::vector<SkillId> heroinesSkills = {SkillId("SecondHand")}) {
        BattleSetup setup = SetupOf("Battle0001", std::move(team));
        // A single enemy replaces those of the battle, and the forced skills take the place of the
        // heroine's own, so the menus hold little besides what a test names.
        setup.Config.Enemies = {Fighter("Vessaly", 20)};
        setup.Config.ForcedSkills = std::move(heroinesSkills);
        return setup;
    }

    // Combos come last in an offer, so this takes the combo whenever there is one and a plain
    // skill otherwise.
    static Handle<IBattleSkill> PickLast(const BattleSkills& offer) { return offer.back(); }

    const BattleCharacterDefinition Heroine = Fighter("MainHeroine", 15);
    const BattleCharacterDefinition Quenna = Fighter("Quenna", 15);
    Chronicle Views{*Bus};
};

TEST_F(BattleFlowTest, TheSidesTakeTurnsAndStandingAtTheLimitWins) {
    BattleSetup setup = Sparring({Heroine}, {SkillId("HardCrust")});
    // With a limit of two, the heroine acts, Vessaly acts, and the third "turn" finds the limit
    // reached, so "end" follows it without a cast.
    setup.MaxTurns = 2;
    Views.SecondsPerHit = 0.4F;
    const auto battle = Begin(setup);
    const BattleResult result = Finish(*battle);

    EXPECT_EQ(battle->Shown, (Lines{"+MainHeroine", "-Vessaly", "ParkArena"}));
    // "charge" closes the turns of both sides, but "feed" follows only the heroine's own cast.
    EXPECT_EQ(Views.Told, (Lines{"begin", "turn", "menu", "MainHeroine: Hard Crust", "Provoke", "on MainHeroine",
                                 "Shell", "on MainHeroine", "lasts on MainHeroine", "lasts on MainHeroine", "charge",
                                 "feed", "turn", "Vessaly: Toll", "Hit", "on MainHeroine", "charge", "turn", "end"}));
    EXPECT_EQ(result.Outcome, Outcome::Win);
    EXPECT_EQ(result.Turns, 2);
    EXPECT_EQ(result.Duration, 2);
    // Only the skill picked from the menu is recorded; the enemy's Toll is not.
    EXPECT_EQ(NamesOf(result.Skills), "Hard Crust");
    // PopupClosed is the callback handed over when a popup opens, so an empty one means that none
    // was shown.
    EXPECT_FALSE(battle->PopupClosed);
}

TEST_F(BattleFlowTest, AnEffectReachesItsTargetsSideBySideAndTheLastKillEndsTheTurn) {
    BattleSetup setup = SetupOf("Battle_Moths", {Fighter("MainHeroine", 30), Quenna});
    setup.Config.ForcedSkills = {SkillId("Chime")};
    Views.SecondsPerHit = 1;
    const auto battle = Begin(setup);
    PlayUntil([&] { return Views.Count("on Tickmoth") == 2; });
    // Both moths have been hit, yet neither showing is over. Were the targets served one after the
    // other, the second line would come only after the first hit had been counted.
    EXPECT_EQ(Views.HitsShown, 0);

    // The battle ends within its first turn, before any turn has been counted.
    EXPECT_EQ(Finish(*battle).Turns, 0);
    // Neither "charge" nor "feed" comes between the last hit and the end, so a decided battle
    // skips the rest of the turn.
    EXPECT_EQ(Lines(Views.Told.end() - 2, Views.Told.end()), (Lines{"on Tickmoth", "end"}));
}

TEST_F(BattleFlowTest, AComboIsOfferedWhenThePartnerIsReadyAndEachCastsHerHalf) {
    const auto battle = Begin(Sparring({Heroine, Quenna}));
    battle->Choose = PickLast;
    PlayUntil([&] { return battle->MenusShown == 3; });
    EXPECT_EQ(NamesOf(battle->Offer), "Second Hand, Rush Hour");

    // Cleared at the menu, so that the list below holds only what the chosen combo sets off.
    Views.Told.clear();
    PlayUntil([&] { return Views.Count("on Vessaly") == 1; });
    EXPECT_EQ(Views.Told, (Lines{"MainHeroine: Rush Hour", "Rally", "on Quenna", "lasts on Quenna", "Quenna: Rush Hour",
                                 "Hit", "on Vessaly"}));
    // Casting the combo empties the partner's bar, which is why the next menu lacks it.
    EXPECT_EQ(battle->Ally(1)->AccumulatedBuildUp(), 0);
    PlayUntil([&] { return battle->MenusShown == 4; });
    EXPECT_EQ(NamesOf(battle->Offer), "Second Hand");
}

TEST_F(BattleFlowTest, AComboIsNotOfferedOnceThePartnerHasFallenThoughHerBarCharges) {
    const auto battle = Begin(Sparring({Fighter("MainHeroine", 30), Quenna}, {SkillId("Rewind"), SkillId("Nibble")}));
    PlayUntil([&] { return battle->MenusShown == 3; });
    // She falls while the third menu is up, and the bar is read right after, so the 25 gained by
    // the fourth menu is the charge of a fallen fighter.
    battle->Ally(1)->SetHealth(0);
    const int charged = battle->Ally(1)->AccumulatedBuildUp();
    PlayUntil([&] { return battle->MenusShown == 4; });
    EXPECT_EQ(NamesOf(battle->Offer), "Rewind, Nibble");
    // She is still at zero after the round, so nothing cast in between has raised her.
    EXPECT_EQ(battle->Ally(1)->Health(), 0);
    EXPECT_EQ(battle->Ally(1)->AccumulatedBuildUp(), charged + 25);
}

TEST_F(BattleFlowTest, APartnersSpecialSkillIsHisOwnToCast) {
    BattleSetup setup = Sparring({Fighter("MainHeroine", 40), Fighter("Bram", 40)});
    setup.Config.Enemies = {Fighter("Turnstile", 90), Fighter("Turnstile", 0)};
    const auto battle = Begin(setup);
    PlayUntil([&] { return battle->MenusShown == 4; });
    // Bram's bar has reached 100, so his special skill is left out of the heroine's menu because
    // it is his, not for want of charge.
    EXPECT_GE(battle->Ally(1)->AccumulatedBuildUp(), 100);
    EXPECT_EQ(NamesOf(battle->Offer), "Second Hand");
}

TEST_F(BattleFlowTest, TheFallenHeroineSitsOutHerCooldownAndActsInTheTurnOfHerReturn) {
    const auto battle = Begin(Sparring({Heroine, Fighter("Bram", 15)}));
    EventRecorder<BattleMCUpdatedReviveEvent> counts(*Bus);
    // "feed" marks the end of the heroine's first action, so she falls with one menu and one
    // feeding behind her.
    PlayUntil([&] { return Views.Count("feed") == 1; });
    battle->Ally(0)->SetHealth(0);
    PlayUntil([&] { return battle->MenusShown == 2; });

    // The sides alternate, so hers are the 1st, 3rd, 5th and 7th turns. She falls after acting in
    // the 1st; the other three each count once, and the third count brings her back.
    EXPECT_EQ(counts.Events.size(), 3);
    EXPECT_EQ(Views.Count("turn"), 7);
    // Still the one from before her fall: no bar is fed while she is out.
    EXPECT_EQ(Views.Count("feed"), 1);
    EXPECT_EQ(Lines(Views.Told.end() - 3, Views.Told.end()), (Lines{"turn", "revived", "menu"}));
}

TEST_F(BattleFlowTest, ALossWaitsForItsPopup) {
    const auto battle = Begin(Sparring({Fighter("MainHeroine")}));
    // Leaves the popup open until the test calls PopupClosed itself.
    battle->ClosesPopup = false;
    PlayUntil([&] { return battle->PopupClosed != nullptr; });
    RunSeconds(1);
    // The outcome is already settled, but no result is handed out while the popup is open.
    EXPECT_FALSE(battle->Result);
    battle->PopupClosed();
    EXPECT_EQ(Finish(*battle).Outcome, Outcome::Lose);
}

TEST_F(BattleFlowTest, OneResumeLiftsAnyNumberOfPauses) {
    const auto battle = Begin(Sparring({Heroine}));
    PlayUntil([&] { return battle->MenusShown == 1; });
    Bus->DispatchSync(BattlePauseEvent{});
    Bus->DispatchSync(BattlePauseEvent{});
    RunSeconds(1);
    // A second of frames adds no line, so the skill chosen at the menu is held back by the pause.
    EXPECT_EQ(Views.Told.back(), "menu");
    // Pauses are not counted: after two of them a single resume must be enough to reach the next
    // menu.
    Bus->DispatchSync(BattleResumeEvent{});
    PlayUntil([&] { return battle->MenusShown == 2; });
}

TEST_F(BattleFlowTest, LeavingAPausedBattleEndsIt) {
    const auto battle = Begin(Sparring({Heroine}));
    PlayUntil([&] { return battle->MenusShown == 1; });
    Bus->DispatchSync(BattlePauseEvent{});
    RunSeconds(1);
    // No resume is sent, so leaving has to get through the pause by itself.
    battle->Controller->ForceFinishBattle();

    EXPECT_EQ(Finish(*battle).Outcome, Outcome::Cancelled);
    EXPECT_TRUE(battle->PopupClosed);
}

TEST_F(BattleFlowTest, LeavingAtTheMenuRecordsNoSkill) {
    const auto battle = Begin(Sparring({Heroine}));
    // The null choice means that no skill is picked, so the list of skills in the result must stay
    // empty.
    battle->Choose = [](const BattleSkills&) { return nullptr; };
    PlayUntil([&] { return battle->MenusShown == 1; });
    battle->Controller->ForceFinishBattle();

    const BattleResult result = Finish(*battle);
    EXPECT_EQ(result.Outcome, Outcome::Cancelled);
    EXPECT_TRUE(result.Skills.empty());
    EXPECT_TRUE(battle->PopupClosed);
}

TEST_F(BattleFlowTest, LeavingInAnyFrameEndsTheBattleWithoutAnotherMenu) {
    Views.SecondsPerHit = 0.03F;
    // Each round begins a new battle and leaves it one frame later than the round before, which
    // sweeps the retreat through menus, casts and the waits between them.
    for (int frames = 0; frames < 70; ++frames) {
        const auto battle = Begin(Sparring({Heroine, Quenna}));
        battle->Choose = PickLast;
        RunFrames(frames);
        // Read just before leaving, so that any menu opened while the battle winds down shows up
        // as a difference.
        const int menusShown = battle->MenusShown;
        battle->Controller->ForceFinishBattle();
        EXPECT_EQ(Finish(*battle).Outcome, Outcome::Cancelled) << frames;
        EXPECT_EQ(battle->MenusShown, menusShown) << frames;
    }
    // Makes sure that the 70 frames reach as far as the partner's half of the combo. If the pace
    // slowed down, the sweep would pass without ever touching it.
    EXPECT_GT(Views.Count("Quenna: Rush Hour"), 0);
}

TEST_F(BattleFlowTest, TearingDownStopsACastUnderWay) {
    Views.SecondsPerHit = 1;
    const auto battle = Begin(Sparring({Heroine}, {SkillId("Scorch")}));
    PlayUntil([&] { return Views.Count("on Vessaly") == 1; });
    // Taken before the disposal: the handle does not keep the fighter alive and must turn false
    // once the battle has let go of him.
    const auto heroine = battle->Ally(0);
    battle->Controller->Dispose();
    // Twice as long as the hit takes to show. HitsShown is still zero afterwards, so the
    // listener's own wait was cut off as well, not only the steps that would have followed it.
    RunSeconds(2);

    EXPECT_EQ(Views.HitsShown, 0);
    EXPECT_EQ(Views.Told.back(), "on Vessaly");
    EXPECT_FALSE(battle->Result);
    EXPECT_FALSE(heroine);
}

TEST_F(BattleFlowTest, OneSeedDecidesEveryDrawOfABattle) {
    const auto play = [&](std::uint32_t seed) {
        // Starts every run from an empty list; otherwise the second run of seed 7 would contain
        // the first and never equal it.
        Views.Told.clear();
        BattleSetup setup = SetupOf("Battle_Moths", {Heroine, Quenna, Fighter("Bram", 15)}, seed);
        setup.Config.Enemies.push_back(Fighter("Vessaly", 15));
        Finish(*Begin(setup));
        return Views.Told;
    };
    const Lines first = play(7);
    EXPECT_EQ(play(7), first);
    std::set<Lines> others;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        others.insert(play(seed));
    }
    // Two seeds may happen to play out alike, so it is enough that the four do not all give the
    // same lines.
    EXPECT_GT(others.size(), 1) << "the seed should steer the enemies' and allies' draws";
}

/// Fails in the views' part of the first hit, as a view that lacks an effect does.
struct BrokenView final : Object, IEventListener<BattleActionAppliedEvent> {
    explicit BrokenView(IEventBus& bus) : Listening(bus.Subscribe<BattleActionAppliedEvent>(this)) {}

    // Not a coroutine either, so the exception leaves the call itself instead of waiting in the
    // returned task.
    Task<> OnEvent(BattleActionAppliedEvent) override { throw KeyNotFoundError("There is no effect 'Nowhere'"); }

    Subscription Listening;
};

TEST_F(BattleFlowTest, AFailureAnywhereEndsTheBattleAsIfThePlayerHadLeftOnceSheHasBeenTold) {
    struct Fault {
        const char* OnlySkill;
        bool BreaksTheView;
        const char* Message;
    };
    const Fault faults[] = {{"Nonsense", false, "Skill is null for Nonsense"},
                            {"Rewind", false, "Expected at least 1 skill for MainHeroine"},
                            {"SecondHand", true, "There is no effect 'Nowhere'"}};
    for (const auto& [onlySkill, breaksTheView, message] : faults) {
        // Created ahead of the battle so that it hears the first hit, and gone at the end of the
        // round so that it does not spoil the next one.
        const auto view = breaksTheView ? std::make_shared<BrokenView>(*Bus) : nullptr;
        const auto battle = Begin(Sparring({Heroine}, {SkillId(onlySkill)}));
        const BattleResult result = Finish(*battle);
        EXPECT_EQ(result.Outcome, Outcome::Cancelled) << onlySkill;
        EXPECT_EQ(battle->FailureMessages, 1) << onlySkill;
        EXPECT_FALSE(battle->PopupClosed) << onlySkill;

        const Lines errors = Logs.TakeErrors();
        // Asserted, because front() below must not be called on an empty list. The errors are
        // taken in each round, so one error here belongs to this fault alone.
        ASSERT_EQ(errors.size(), 1) << onlySkill;
        EXPECT_NE(errors.front().find(std::string("The battle could not go on: ") + message), std::string::npos)
            << errors.front();
        // Gives a second message time to appear; the player must be told once.
        RunSeconds(1);
        EXPECT_EQ(battle->FailureMessages, 1) << onlySkill;
    }
}

TEST_F(BattleFlowTest, AViewThatFailsAfterThePlayerHasLeftIsLoggedAndTheRetreatStands) {
    Views.SecondsPerHit = 1;
    const BrokenView view(*Bus);
    const auto battle = Begin(Sparring({Heroine}));
    PlayUntil([&] { return Views.Count("on Vessaly") == 1; });
    battle->Controller->ForceFinishBattle();

    EXPECT_EQ(Finish(*battle).Outcome, Outcome::Cancelled);
    // Outlasts the second for which the Chronicle holds the hit, so the failure has surfaced by
    // the time the log is read.
    RunSeconds(2);
    // The player has already gone, so the failure goes to the log alone and the outcome stays as
    // it was.
    EXPECT_EQ(battle->FailureMessages, 0);
    const Lines errors = Logs.TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_NE(errors.front().find("There is no effect 'Nowhere'"), std::string::npos) << errors.front();
}

/// Fails in the view of the hit that fells its target, or at the stage that ends the battle.
struct BrokenEnd final : Object, IEventListener<BattleActionAppliedEvent>, IEventListener<BattleStageEvent> {
    BrokenEnd(IEventBus& bus, bool failsAtTheFall)
        : FailsAtTheFall(failsAtTheFall), Listening(bus.Subscribe<BattleActionAppliedEvent, BattleStageEvent>(this)) {}

    Task<> OnEvent(BattleActionAppliedEvent event) override {
        // The health has already been changed when the report arrives, so a felled target is
        // recognised here.
        if (FailsAtTheFall && !event.Target->IsAlive()) {
            throw KeyNotFoundError("There is no clip 'Fall'");
        }
        return {};
    }
    Task<> OnEvent(BattleStageEvent event) override {
        if (!FailsAtTheFall && event.Stage == BattleStage::BattleEnded) {
            throw KeyNotFoundError("There is no clip 'Bow'");
        }
        return {};
    }

    // Declared before the subscription and therefore set first, so no event can meet an unset
    // flag.
    bool FailsAtTheFall;
    Subscription Listening;
};

TEST_F(BattleFlowTest, AFailureOnceTheOutcomeIsDecidedKeepsItAndLeadsOnWithoutTheMessage) {
    struct Case {
        const char* Name;
        int MaxTurns;
        bool FailsAtTheFall;
    };
    // The heroine fells both moths with her first cast; at a limit of one turn both sides still stand at the end.
    for (const auto& [name, maxTurns, failsAtTheFall] :
         {Case{"the last fall", 20, true}, Case{"the end", 20, false}, Case{"the turn limit", 1, false}}) {
        const BrokenEnd brokenEnd(*Bus, failsAtTheFall);
        BattleSetup setup = SetupOf("Battle_Moths", {Fighter("MainHeroine", 30)});
        // Hard Crust hurts nobody, so with a limit of one turn the moths are still there when the
        // battle ends; Chime fells both at once.
        setup.Config.ForcedSkills = {SkillId(maxTurns == 1 ? "HardCrust" : "Chime")};
        setup.MaxTurns = maxTurns;
        const auto battle = Begin(setup);

        // A failure before the decision would give Cancelled. Here the win is already certain, so
        // it is kept.
        EXPECT_EQ(Finish(*battle).Outcome, Outcome::Win) << name;
        EXPECT_EQ(battle->FailureMessages, 0) << name;
        const Lines errors = Logs.TakeErrors();
        ASSERT_EQ(errors.size(), 1) << name;
        EXPECT_NE(errors.front().find("The battle could not go on: There is no clip"), std::string::npos)
            << errors.front();
    }
}

TEST_F(BattleFlowTest, AFailedBattleLastsUntilItFailsNotUntilTheMessageIsClosed) {
    const BrokenView view(*Bus);
    const auto battle = Begin(Sparring({Heroine}));
    battle->ClosesMessage = false;
    PlayUntil([&] { return battle->FailureMessages == 1; });
    // The message stays open for 30 seconds. A duration of at most one shows that the clock
    // stopped at the failure.
    RunSeconds(30);
    battle->MessageClosed();

    const BattleResult result = Finish(*battle);
    EXPECT_EQ(result.Outcome, Outcome::Cancelled);
    EXPECT_LE(result.Duration, 1);
    Logs.TakeErrors();
}

TEST_F(BattleFlowTest, LeavingOnceTheLastEnemyHasFallenKeepsTheWin) {
    BattleSetup setup = SetupOf("Battle_Moths", {Fighter("MainHeroine", 30)});
    setup.Config.ForcedSkills = {SkillId("Chime")};
    Views.SecondsPerHit = 1;
    const auto battle = Begin(setup);
    PlayUntil([&] { return Views.Count("on Tickmoth") == 2; });
    // The moth is already down in the model while its hit is still being shown. Leaving within
    // that span must not turn the win into a retreat.
    ASSERT_FALSE(battle->Enemy(0)->IsAlive());
    battle->Controller->ForceFinishBattle();

    EXPECT_EQ(Finish(*battle).Outcome, Outcome::Win);
    EXPECT_FALSE(battle->PopupClosed);
}

} // namespace
} // namespace Duskmere::Testing
