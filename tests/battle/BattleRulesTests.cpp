/*
 * Tests the rules of battle on the model itself, without playing a battle through. Fighters get
 * plain numbers, effects are cast through the factory and the ledger of active effects, and
 * StartTurn lets the lasting ones act. For random choices, the two flow states are entered a
 * hundred times with a seeded generator and the distinct results gathered into a set. The ledger
 * lives as long as the test, so earlier casts go on influencing later ones.
 */
#include "HeadlessBattle.h"
#include "battle/flow/states/BattleChooseTargetsState.h"
#include "battle/flow/states/BattleGenerateSkillsState.h"
#include "battle/model/BattleModelEvents.h"
#include "battle/model/Rosters.h"
#include "battle/model/characters/BattlePlayer.h"
#include "battle/model/characters/MainBattleCharacter.h"
#include "battle/model/effects/ActiveStatusEffects.h"
#include "battle/model/skills/BattleSkillsFactory.h"
#include "battle/model/skills/BuildUpBattleSkill.h"
#include "support/foundation/EventRecorder.h"

namespace Duskmere::Testing {
namespace {

using enum EffectType;
using Names = std::set<std::string>;

class BattleRulesTest : public BattleTest {
protected:
    static std::shared_ptr<BattleCharacter> Make(const char* id, int health = 100, int attack = 20, int defence = 0) {
        return std::make_shared<BattleCharacter>(CharacterId(id), health, attack, defence);
    }

    // The last two numbers are the turns of cooldown and the percentage of health she returns
    // with.
    static std::shared_ptr<MainBattleCharacter> MakeHeroine() {
        return std::make_shared<MainBattleCharacter>(CharacterConstants::MAIN_CHARACTER_ID, 100, 20, 0, 2, 30);
    }

    static std::shared_ptr<BattlePlayer> SideOf(std::vector<std::shared_ptr<IBattleCharacter>> fighters) {
        const auto side = std::make_shared<BattlePlayer>();
        side->AddCharacters(std::move(fighters));
        return side;
    }

    // Keeps every effect until the test is over: Cast receives a mere handle, and a lasting effect
    // is still needed in later turns.
    std::shared_ptr<IBattleStatusEffect> EffectOf(Handle<IBattleCharacter> caster, EffectType type, float impact,
                                                  int turns = 0) {
        return _effects.emplace_back(
            Factory.GetBattleStatusEffect(caster, {.Duration = turns, .Impact = impact, .EffectType = type}));
    }

    // The action is made from the caster's data at this moment, which fixes the attack for all
    // later turns. The two conditions are independent: a burn does nothing at the cast but enters
    // the ledger, while a plain hit acts at once and is not kept.
    void Cast(Handle<IBattleStatusEffect> effect, Handle<IBattleCharacter> target,
              const BattleCharacters& healed = {}) {
        effect->SetTargets({target});
        const auto action = Factory.GetBattleActionData(effect, Ledger.GetBattleCharacterData(effect->Caster()));
        if (action->IsActive()) {
            action->Apply(Ledger.GetBattleCharacterData(target), Ledger.GetBattleCharacterData(healed), Bus).Result();
        }
        if (!effect->IsOneShot()) {
            Ledger.AddActiveStatusEffect(action).Result();
        }
    }

    // Waits for the whole turn, so health can be read on the next line.
    void StartTurn() { Ledger.ProcessActiveEffects().Result(); }

    std::shared_ptr<IBattleSkill> SkillOf(Handle<IBattleCharacter> caster, const char* id) const {
        return Factory.GetBattleSkill(caster, Skills->GetSkill(SkillId(id)));
    }

    /// A full bar for a half of a combo that the catalogue does not know, and so does not hold back.
    static std::shared_ptr<BuildUpBattleSkill> ReadyHalf(Handle<IBattleCharacter> caster, const char* name) {
        const auto half = std::make_shared<ComboSkill>();
        half->Name = name;
        half->BaseSkillId = SkillId(name);
        half->SkillType = SkillType::Combo;
        // It has no effects and a default bar that asks for no charge, so only the announcement of
        // a ready combo decides whether it is offered.
        return std::make_shared<BuildUpBattleSkill>(half, std::vector<std::shared_ptr<IBattleStatusEffect>>(), caster,
                                                    BuildUpConfig());
    }

    /// Every offer that comes up in many draws.
    Names OffersOf(const std::shared_ptr<IBattleCharacter>& fighter) {
        const auto side = SideOf({fighter});
        BattleGenerateSkillsState state(Skills, &Random);
        state.Character = fighter;
        // One side serves as both, since only the fighter's own skills matter for an offer.
        state.CharacterPlayer = state.Enemy = side;
        Names offers;
        // The generator moves on from draw to draw. With three equally likely offers, a hundred
        // draws practically never miss one, and the fixed seed makes the result repeatable.
        for (int draw = 0; draw < 100; ++draw) {
            state.OnEnter();
            // Casting to a reference throws if the state yields another kind of result, so a wrong
            // one cannot pass as an empty offer.
            offers.insert(NamesOf(dynamic_cast<const BattleGenerateSkillResult&>(*state.Result).Skills));
        }
        return offers;
    }

    /// Every choice that comes up in many draws, with the effects' targets set apart by "/".
    Names TargetsOf(std::shared_ptr<ISkill> definition, Handle<IBattlePlayer> allies, Handle<IBattlePlayer> enemies) {
        // The first ally is the caster, so an effect on oneself lands on the front of the list.
        const auto skill = Factory.GetBattleSkill(allies->Characters().front(), std::move(definition));
        BattleChooseTargetsState state(&Ledger, &Random);
        state.CharacterPlayer = allies;
        state.Enemy = enemies;
        state.Skill = skill;
        Names choices;
        for (int draw = 0; draw < 100; ++draw) {
            state.OnEnter();
            std::vector<std::string> perEffect;
            for (const auto& targets : dynamic_cast<const BattleChooseTargetResult&>(*state.Result).Targets) {
                perEffect.push_back(NamesOf(targets));
            }
            choices.insert(Join(perEffect, "/"));
        }
        return choices;
    }

    BattleSkillsFactory Factory{Characters, Skills};
    ActiveStatusEffects Ledger{Bus};
    SeededRandom Random{1};

private:
    std::vector<std::shared_ptr<IBattleStatusEffect>> _effects;
};

TEST_F(BattleRulesTest, DamageHealingAndRounding) {
    struct Case {
        const char* Rule;
        EffectType Type;
        // Added to one and multiplied with the attack: 0.5 turns 20 into 30, and -1 leaves
        // nothing. For healing it is the share of full health instead.
        float Impact;
        int Attack;
        // Cast on the caster for two turns before the measured hit; the shields go on the target
        // in the same way.
        std::vector<float> AttackBuffs;
        int Defence;
        std::vector<float> Shields;
        int Health;
        int MaxHealth;
        // Health changes in the order of their reports: the target's first, then that of the
        // healed caster. An empty list means no report at all, unlike a report of 0.
        std::vector<int> Reported;
    };
    // Damage rounds down: 23 * 1.25 = 28.75 gives 28. Buffed attack and defence round up first: 21
    // * 1.5 = 31.5 becomes 32, and 32 * 1.5 = 48, where unrounded attack would give 47. Shields
    // are summed, 9 * (1 + 0.5 + 0.5) = 18, which lets 2 of 20 through. Single precision matters
    // as well: 1.2 is stored slightly too large, so 50 * 1.2 rounds up to 61, while 10 * 0.7 comes
    // out as exactly 7 and not as a little less, which would round down to 6.
    const Case cases[] = {
        {"attack less defence", Damage, 0.5F, 20, {}, 5, {}, 100, 100, {-25}},
        {"damage rounds down", Damage, 0.25F, 23, {}, 0, {}, 100, 100, {-28}},
        {"a blocked hit is still reported", Damage, 0.5F, 20, {}, 40, {}, 100, 100, {0}},
        {"health stops at zero", Damage, 0, 50, {}, 0, {}, 10, 100, {-10}},
        {"a negative impact weakens", Damage, -0.5F, 21, {}, 0, {}, 100, 100, {-10}},
        {"a hit without force is no hit", Damage, -1, 20, {}, 0, {}, 100, 100, {}},
        {"1.2 times 50 rounds up to 61", Damage, 0, 50, {0.2F}, 0, {}, 100, 100, {-61}},
        {"0.7 times 10 is 7 in single precision", Damage, -0.3F, 10, {}, 0, {}, 100, 100, {-7}},
        {"attack is rounded before the hit", Damage, 0.5F, 21, {0.5F}, 0, {}, 100, 100, {-48}},
        {"defence rounds up", Damage, 0, 20, {}, 9, {0.5F}, 100, 100, {-6}},
        {"shields add up", Damage, 0, 20, {}, 9, {0.5F, 0.5F}, 100, 100, {-2}},
        {"healing is a share of full health, rounded down", Healing, 0.25F, 20, {}, 9, {}, 10, 99, {24}},
        {"healing stops at full health", Healing, 0.25F, 20, {}, 0, {}, 90, 100, {10}},
        {"healing nothing is no healing", Healing, 0, 20, {}, 0, {}, 90, 100, {}},
        {"life stealing heals the computed damage", LifeStealing, 0.5F, 20, {}, 0, {}, 10, 100, {-10, 30}},
        {"life stealing stops at full health", LifeStealing, 0, 90, {}, 5, {}, 100, 100, {-85, 50}},
        {"damage over time does not hit at the cast", DamageOT, 0, 20, {}, 0, {}, 100, 100, {}},
        {"a buff is only reported", AttackBuff, 0.5F, 20, {}, 0, {}, 50, 100, {0}},
    };
    for (const Case& test : cases) {
        const auto caster = Make("Caster", 100, test.Attack);
        const auto target = Make("Target", test.MaxHealth, 0, test.Defence);
        // Half health leaves room for stolen life to show: 30 fits in full, whereas 85 is cut to
        // the 50 that are lacking.
        caster->SetHealth(50);
        target->SetHealth(test.Health);
        for (const float buff : test.AttackBuffs) {
            Cast(EffectOf(caster, AttackBuff, buff, 2), caster);
        }
        for (const float shield : test.Shields) {
            Cast(EffectOf(target, DefenceBuff, shield, 2), target);
        }

        // Starts listening after the buffs and shields, whose own reports of 0 would otherwise
        // head the list.
        EventRecorder<BattleActionAppliedEvent> reports(*Bus);
        Cast(EffectOf(caster, test.Type, test.Impact), target, {caster});

        std::vector<int> reported;
        std::ranges::transform(reports.Events, std::back_inserter(reported), &BattleActionAppliedEvent::HealthDelta);
        EXPECT_EQ(reported, test.Reported) << test.Rule;
        // Only the first report concerns the target; a second one belongs to the caster.
        EXPECT_EQ(target->Health(), test.Health + (reported.empty() ? 0 : reported.front())) << test.Rule;
    }
}

TEST_F(BattleRulesTest, LifeStealingHealsOnlyThoseStillStanding) {
    const auto caster = Make("Caster");
    const auto partner = Make("Partner");
    const auto target = Make("Target");
    caster->SetHealth(0);
    partner->SetHealth(50);

    EventRecorder<BattleActionAppliedEvent> reports(*Bus);
    Cast(EffectOf(caster, LifeStealing, 0.5F), target, {caster, partner});

    // One report for the hit and one for the partner, who gains 20 * 1.5 = 30 and so reaches 80.
    // The fallen caster still deals the damage but gets neither health nor a report.
    ASSERT_EQ(reports.Events.size(), 2);
    EXPECT_EQ(reports.Events[1].Target.Get(), partner.get());
    EXPECT_EQ(std::pair(caster->Health(), partner->Health()), std::pair(0, 80));
}

TEST_F(BattleRulesTest, ABurnHitsOnceATurnWithTheAttackOfItsCastAndTheDefenceOfTheMoment) {
    const auto caster = Make("Caster");
    const auto target = Make("Target", 100, 0, 4);
    Cast(EffectOf(caster, DamageOT, 0, 3), target);
    // Would double the attack to 40, but it comes after the burn was cast and must not change it.
    Cast(EffectOf(caster, AttackBuff, 1, 9), caster);
    Cast(EffectOf(target, DefenceBuff, 1, 1), target);

    std::vector<int> health{target->Health()};
    for (int turn = 0; turn < 4; ++turn) {
        StartTurn();
        health.push_back(target->Health());
    }
    // The shield doubles the defence to 8 in the first turn, so the burn takes 20 - 8 = 12. Once
    // it has run out, each hit takes 20 - 4 = 16. After three hits the burn is over and the last
    // turn changes nothing.
    EXPECT_EQ(health, (std::vector{100, 88, 72, 56, 56}));
}

TEST_F(BattleRulesTest, ARecastLeavesTheEarlierCastWhereItWas) {
    const auto caster = Make("Caster");
    // Both have the same id, so anything that kept its books by id would mix them up.
    const auto first = Make("Twin");
    const auto second = Make("Twin");
    const auto burn = EffectOf(caster, DamageOT, 0, 2);
    const auto buff = EffectOf(caster, AttackBuff, 1, 2);
    EventRecorder<BattleStatusEffectRemovedEvent> removals(*Bus);

    Cast(burn, first);
    Cast(buff, first);
    StartTurn();
    // The same effect object gets a new target while its first cast still has a turn to go; that
    // cast must keep its own target.
    Cast(burn, second);
    Cast(buff, second);
    StartTurn();

    // The first twin burns in both turns, 100 to 60, the second only in the later one, 100 to 80.
    EXPECT_EQ(std::pair(first->Health(), second->Health()), std::pair(60, 80));
    EXPECT_EQ(Ledger.GetBattleCharacterData(first)->Attack(), 20);
    EXPECT_EQ(Ledger.GetBattleCharacterData(second)->Attack(), 40);
    // Burn and buff of the first cast both run out in the second turn. The recast ones have a turn
    // left, so the second twin keeps the doubled attack of 40.
    ASSERT_EQ(removals.Events.size(), 2);
    EXPECT_TRUE(removals.Events[1].Targets == BattleCharacters{first});
}

TEST_F(BattleRulesTest, TheHeroineComesBackAfterHerCooldownWithHealthRoundedUp) {
    const auto heroine = MakeHeroine();
    // Counting is refused while she is on her feet.
    EXPECT_THROW(heroine->CountCooldown(), InvalidOperationError);
    heroine->SetHealth(0);
    // With a cooldown of two, the first two counts pass and the third allows her return.
    for (const bool canRevive : {false, false, true}) {
        heroine->CountCooldown();
        EXPECT_EQ(heroine->CanRevive(), canRevive);
    }
    heroine->Revive();
    // 30 percent of 100 gives 31, as 0.3 in single precision lies slightly above its value and any
    // excess is rounded up.
    EXPECT_EQ(heroine->Health(), 31);
    // -1 says that no cooldown is running.
    EXPECT_EQ(heroine->TurnsInCooldown(), -1);
}

TEST_F(BattleRulesTest, CooldownsAndBarsCountTheTurnsSinceTheCast) {
    const auto bram = Make("Bram");
    const auto crust = SkillOf(bram, "HardCrust");
    const auto landslide = SkillOf(bram, "Landslide");
    // The skills have to belong to the fighter, since the calls below reach them through him.
    bram->AddSkills({crust, landslide});
    EXPECT_TRUE(crust->IsAvailable());
    crust->OnAppliedSkill();
    for (const bool isAvailable : {false, false, true}) {
        // Each round fills the bar twice, by 1 from this call and by the bar's own generation as
        // the turn passes, which makes the sum checked after three rounds.
        bram->OnMCAddedToBuildUp(1);
        bram->OnTurnPassed();
        EXPECT_EQ(crust->IsAvailable(), isAvailable);
    }

    const BuildUpConfig bar = *Skills->GetSpecialBuildUpConfig(RarityType("Uncommon"));
    EXPECT_EQ(bram->AccumulatedBuildUp(), 3 * (bar.Generation + 1));
    // Leaves the bar exactly one short of what it requires, so that the next single point tests
    // the boundary.
    bram->OnMCAddedToBuildUp(bar.Required - bram->AccumulatedBuildUp() - 1);
    EXPECT_FALSE(landslide->IsAvailable());
    bram->OnMCAddedToBuildUp(1);
    EXPECT_TRUE(landslide->IsAvailable());
    landslide->OnAppliedSkill();
    EXPECT_EQ(bram->AccumulatedBuildUp(), 0);
    EXPECT_THROW(SkillOf(Make("Tickmoth"), "Landslide"), KeyNotFoundError) << "Its rarity has no special bar";
}

TEST_F(BattleRulesTest, ALongOfferKeepsTheFirstSkillAndUpToTwoCombosInOrder) {
    const auto heroine = MakeHeroine();
    heroine->AddSkills({SkillOf(heroine, "Toll"), SkillOf(heroine, "Chime"), SkillOf(heroine, "Rewind")});
    EXPECT_EQ(OffersOf(heroine), Names{"Toll, Chime, Rewind"});
    // Up to three skills are offered whole. From the fourth on, the first is kept and two of the
    // others are drawn, still in their original order.
    heroine->AddSkill(SkillOf(heroine, "Snap"));
    EXPECT_EQ(OffersOf(heroine), (Names{"Toll, Chime, Rewind", "Toll, Chime, Snap", "Toll, Rewind, Snap"}));

    for (const char* combo : {"A", "B", "C", "NotReady"}) {
        heroine->AddSkill(ReadyHalf(heroine, combo));
    }
    // "A" is announced twice and must count once, and "NotReady" is never announced. The halves
    // announced are new objects without a caster, so a combo is recognised by its skill and not by
    // the object.
    for (const char* combo : {"A", "A", "B", "C"}) {
        heroine->OnBuildUpSkillAvailable(*ReadyHalf(nullptr, combo));
    }
    // Two ready combos fill the places behind the first skill, so the plain skills Chime, Rewind
    // and Snap no longer come up.
    EXPECT_EQ(OffersOf(heroine), (Names{"Toll, A, B", "Toll, A, C", "Toll, B, C"}));
}

TEST_F(BattleRulesTest, TargetsAreLivingAndATaunterComesFirst) {
    const auto allies = SideOf({Make("Quenna"), Make("Fallen", 0), Make("Bram"), Make("Ilo")});
    const auto enemies = SideOf({Make("Dead", 0), Make("a"), Make("b"), Make("c")});
    const auto targetsOf = [&](const char* id) { return TargetsOf(Skills->GetSkill(SkillId(id)), allies, enemies); };
    // Both effects of Scorch strike the same enemy: the target is drawn once per cast, not once
    // per effect.
    EXPECT_EQ(targetsOf("Scorch"), (Names{"a/a", "b/b", "c/c"}));
    EXPECT_EQ(targetsOf("Rewind"), Names{"Quenna, Bram, Ilo"});
    EXPECT_EQ(targetsOf("HardCrust"), Names{"Quenna/Quenna"});

    // Works on a copy, so that the changed number of targets stays out of the catalogue's own
    // skill.
    const auto mendTwo = std::make_shared<Skill>(*Skills->GetSkill(SkillId("Rewind")));
    mendTwo->StatusEffects[0].TargetsAmount = 2;
    EXPECT_EQ(TargetsOf(mendTwo, allies, enemies), (Names{"Quenna, Bram", "Quenna, Ilo", "Bram, Ilo"}));

    const auto rallyAll = std::make_shared<ComboSkill>(*Skills->GetComboSkills(SkillId("RushHour"))->front());
    rallyAll->Targets = {CharacterId("Ilo"), CharacterId("Bram")};
    rallyAll->StatusEffects[0].TargetsAmount = StatusEffect::AllTargets;
    // The combo's named targets limit and order the choice: Quenna, though alive, is left out, and
    // Ilo comes before Bram although he stands behind him.
    EXPECT_EQ(TargetsOf(rallyAll, allies, enemies), Names{"Ilo, Bram"});

    // c taunts first, then b, then the fallen fighter.
    for (const int place : {3, 2, 0}) {
        const auto taunter = enemies->Characters()[place];
        Cast(EffectOf(taunter, Taunt, 0, 2), taunter);
    }
    // The fallen taunter is passed over and b always leads. Only one taunter gets precedence: c is
    // shuffled among the rest just like a, who never taunted.
    EXPECT_EQ(targetsOf("Chime"), (Names{"b, a, c", "b, c, a"}));
}

} // namespace
} // namespace Duskmere::Testing
