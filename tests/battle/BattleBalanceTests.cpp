/*
 * Plays whole battles from fixed seeds and judges them in bulk. Each group of battles is begun in
 * full before the first of them is finished, so they are under way side by side and must not
 * disturb one another. One test mixes random teams and choices while a listener checks the
 * reported health, then compares the number of live objects with the earlier count. Another looks
 * at the last menu of a battle, and the parameterised one holds the wins out of a hundred to a
 * range.
 */
#include "HeadlessBattle.h"
#include "battle/model/BattleModelEvents.h"
#include "characters/catalogue/ICharactersService.h"
#include "platform/core/ObjectCount.h"

namespace Duskmere::Testing {
namespace {

/// Follows every fighter's health from the reports alone, as a health bar does.
class HealthAuditor final : public Object, IEventListener<BattleActionAppliedEvent> {
public:
    int Reports = 0;

    explicit HealthAuditor(IEventBus& bus) : _subscription(bus.Subscribe<BattleActionAppliedEvent>(this)) {}

private:
    // The report comes after the health has changed, so taking the delta away gives the health
    // before it: 75 left after -25 means 100. A report about a target that was already at zero
    // fails the second check.
    Task<> OnEvent(BattleActionAppliedEvent event) override {
        ++Reports;
        const IBattleCharacter& target = *event.Target;
        const int healthBefore = target.Health() - event.HealthDelta;
        EXPECT_TRUE(target.Health() >= 0 && target.Health() <= target.MaxHealth()) << target.ToString();
        EXPECT_TRUE(healthBefore > 0 && healthBefore <= target.MaxHealth()) << target.ToString();
        return {};
    }

    Subscription _subscription;
};

class BattleBalanceTest : public BattleTest {
protected:
    /// Some of the heroine's contacts, at any levels.
    Team DrawTeam(IRandom& random) {
        // The upper bound of NextInt is exclusive, so levels run from 1 to 5.
        Team team{Fighter("MainHeroine", random.NextInt(1, 6))};
        for (const CharacterId& contact : Characters->GetAllContactIds()) {
            // The size is tested first, so a full team draws no more numbers. Swapping the two
            // conditions would change every team drawn afterwards.
            if (team.size() < 4 && random.NextInt(0, 2) == 0) {
                team.push_back({contact, random.NextInt(1, 6)});
            }
        }
        return team;
    }

    /// Of a hundred, by a player who always takes the first skill.
    int CountWins(const char* battleId, const Team& team) {
        std::vector<std::shared_ptr<HeadlessBattle>> battles;
        for (std::uint32_t seed = 0; seed < 100; ++seed) {
            battles.push_back(Begin(SetupOf(battleId, team, seed)));
        }
        int wins = 0;
        for (const auto& battle : battles) {
            const BattleResult result = Finish(*battle);
            // Standing at the turn limit counts as a win, so without this check a stalemate would
            // pass for a strong team.
            EXPECT_LT(result.Turns, Battles->MaxTurns()) << "Nobody should win by waiting";
            wins += result.Outcome == Outcome::Win;
        }
        Logs.Take(LogLevel::Debug);
        return wins;
    }

    // Fighters that are already owned are passed over, so a team may name them too.
    void Unlock(const Team& team) {
        for (const BattleCharacterDefinition& fighter : team) {
            if (!Characters->IsCharacterOwned(fighter.CharacterId)) {
                Characters->UnlockCharacter(fighter.CharacterId);
            }
        }
    }
};

TEST_F(BattleBalanceTest, AThousandSeededBattlesEndWithHealthInBoundsAndLeaveNothingBehind) {
    const std::array battleIds{"Battle0001", "Battle_Moths", "Battle_Tower", "Battle_LastTrain"};
    HealthAuditor auditor(*Bus);
    SeededRandom random(7);
    std::map<Outcome, int> outcomes;
    // Comes before the count, so that whatever it creates belongs to the baseline, as the auditor
    // does.
    Stage();
    const auto objectsBefore = LiveObjectCount();

    // The header has no step because the inner loop advances the seed: 20 rounds of 50 battles,
    // with each of the four battle ids played 250 times.
    for (std::uint32_t seed = 0; seed < 1000;) {
        std::vector<std::shared_ptr<HeadlessBattle>> sideBySide;
        while (sideBySide.size() < 50) {
            sideBySide.push_back(Begin(SetupOf(battleIds[seed % battleIds.size()], DrawTeam(random), seed)));
            // The lambda refers to the one generator that also draws the teams, so the order in
            // which battles reach their menus is part of what the seed 7 decides.
            sideBySide.back()->Choose = [&](const BattleSkills& offer) {
                return offer[random.NextInt(0, static_cast<int>(offer.size()))];
            };
            ++seed;
        }
        for (const auto& battle : sideBySide) {
            const BattleResult result = Finish(*battle);
            EXPECT_LE(result.Turns, Battles->MaxTurns());
            ++outcomes[result.Outcome];
        }
        Logs.Take(LogLevel::Debug);
    }
    RunFrames();

    EXPECT_GT(outcomes[Outcome::Win], 100);
    EXPECT_GT(outcomes[Outcome::Lose], 100);
    // An average of more than ten reports a battle proves that the auditor's checks really ran.
    EXPECT_GT(auditor.Reports, 10'000);
    EXPECT_EQ(LiveObjectCount(), objectsBefore);
}

TEST_F(BattleBalanceTest, TheFirstBattleLastsUntilItsComboIsOffered) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const auto battle = Begin(SetupOf("Battle_Moths", {Fighter("MainHeroine"), Fighter("Quenna")}, seed));
        Finish(*battle);
        // Combos stand behind the plain skills in an offer, so the last entry of the last menu is
        // enough to tell.
        EXPECT_TRUE(battle->Offer.back()->AsComboHalf()) << seed;
    }
}

// Both bounds are inclusive and count wins out of a hundred seeds: 95 and 100 allow at most five
// losses.
struct Matchup {
    const char* Name;
    const char* BattleId;
    Team Fighters;
    int FewestWins;
    int MostWins;
};

Team TeamAt(int level, std::initializer_list<const char*> contacts) {
    Team team{Fighter("MainHeroine", level)};
    for (const char* contact : contacts) {
        team.push_back(Fighter(contact, level));
    }
    return team;
}

class StoryBattleTest : public BattleBalanceTest, public testing::WithParamInterface<Matchup> {};

TEST_P(StoryBattleTest, IsAsHardAsMeant) {
    const Matchup& matchup = GetParam();
    Unlock(matchup.Fighters);
    const int wins = CountWins(matchup.BattleId, matchup.Fighters);
    EXPECT_GE(wins, matchup.FewestWins);
    EXPECT_LE(wins, matchup.MostWins);
}

// By the last battle the story alone has paid for four fighters at level 4.
const Matchup Matchups[] = {
    {"MothsAlone", "Battle_Moths", TeamAt(1, {}), 95, 100},
    {"MothsWithQuenna", "Battle_Moths", TeamAt(1, {"Quenna"}), 100, 100},
    {"TowerWithTwo", "Battle_Tower", TeamAt(1, {"Quenna"}), 0, 20},
    {"TowerWithThree", "Battle_Tower", TeamAt(1, {"Quenna", "Bram"}), 95, 100},
    {"LastTrainWithTwo", "Battle_LastTrain", TeamAt(5, {"Quenna"}), 0, 10},
    {"LastTrainUnlevelled", "Battle_LastTrain", TeamAt(1, {"Quenna", "Bram", "Ilo"}), 0, 50},
    {"LastTrainAtLevel3", "Battle_LastTrain", TeamAt(3, {"Quenna", "Bram", "Ilo"}), 80, 100},
    {"LastTrainAtLevel4", "Battle_LastTrain", TeamAt(4, {"Quenna", "Bram", "Ilo"}), 98, 100},
};

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(FirstSkillPlayer, StoryBattleTest, testing::ValuesIn(Matchups),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Duskmere::Testing
