/*
 * Logs in against a configuration and a saved player that each test may alter first, then drives
 * the character service and checks its answers, its error texts and the events it sends on the
 * bus. Changes to Config and Player are made before LogIn, because that is the call that reads
 * them. Recorders are created after it, so they hold just what the test's own calls cause. Ash
 * stands for an owned contact, and Birch for a locked one until a test unlocks it.
 */
#include "../CharacterRulesTest.h"
#include "characters/catalogue/CharacterEvents.h"
#include "characters/catalogue/CharacterService.h"
#include "characters/inventory/InventoryEvents.h"
#include "support/foundation/CommandKeepingConsole.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;
using testing::Pair;

using CharacterServiceTest = CharacterRulesTest;

TEST_F(CharacterServiceTest, ReadsOnlyTheCellsThatCount) {
    // Index 3 is Birch's row. 5.0 and the text "5" both count as the whole number 5, while the
    // empty multiplier cell adds no entry. "Shy" in the fifth tag column is kept, but both "Lost"
    // cells lie in columns that are not read.
    Config["Characters"][3].update(ParseJson(R"({"_SIM_BaseStat_Smarts": 5.0, "_SIM_BaseStat_Courage": "5",
        "_Smarts_MP": "", "_Courage_MP": 2, "_CharTag5": "Shy", "_CharTag6": "Lost",
        "_ComboSkill": "Duet", "_Skill4ID": "Jab", "_Skill5ID": "Lost", "_SpecialSkillID": "Storm"})"));
    LogIn();

    const CharacterBaseConfiguration& birch = Characters->GetConfiguration(Birch);
    EXPECT_THAT(birch.BaseStats, ElementsAre(Pair(StatType::CHARM, 10), Pair(StatType::SMARTS, 5),
                                             Pair(StatType::COURAGE, 5), Pair(StatType::ATTACK, 100)));
    EXPECT_EQ(NamesOf(birch.StatsMultipliers.Keys()), "Charm,Courage,Attack");
    EXPECT_EQ(NamesOf(birch.Tags), "Shy");
    // Plain skills come first, then the special one, then the combo, whatever the order of the
    // cells.
    EXPECT_EQ(NamesOf(Characters->GetSkills(Birch)), "Jab,Storm,Duet");

    const CharacterBaseConfiguration& wolf = Characters->GetConfiguration(CharacterId("Wolf"));
    EXPECT_TRUE(wolf.Id.Is<EnemyCharacterId>());
    EXPECT_EQ(NamesOf(wolf.BaseStats.Keys()), "Attack");
    EXPECT_EQ(NamesOf(wolf.Skills), "Jab");
    EXPECT_EQ(NamesOf(Characters->GetAllContactIds()), "Ash,Birch");
    EXPECT_EQ(Characters->GetBondXpFromSource(BondXpSourceAction::HANG_OUT, BondXpCriteria::PERFECT_DIALOGUE_ANSWER),
              20);
}

TEST_F(CharacterServiceTest, AStatThatIsNoWholeNumberFailsTheLoginAtItsCell) {
    // 5.0 passes as a whole number, but 62.5 is neither rounded nor cut. The message counts rows
    // from one, so index 3 is named as row 4.
    Config["Characters"][3]["_Combat_BaseStat_Attack"] = 62.5;
    EXPECT_THAT([&] { LogIn(); },
                testing::ThrowsMessage<ConfigError>(testing::HasSubstr(
                    R"(row 4, key "_Combat_BaseStat_Attack", value 62.5: The value is not a whole number)")));
}

TEST_F(CharacterServiceTest, AnEnemyCannotReuseACharactersId) {
    // Ids must be unique across both sheets, so a clash stops the login instead of letting one
    // entry hide the other.
    Config["Enemies"][0]["_EnemyID"] = "Ash";
    EXPECT_THROW(LogIn(), ArgumentError);
}

TEST_F(CharacterServiceTest, UnlockingKeepsTheShardsAndHappensOnce) {
    LogIn();
    EventRecorder<ItemEarnedEvent> earned(*Bus);
    EventRecorder<ContactUnlockedEvent> unlocked(*Bus);

    Characters->AddShards(Birch, 12, "Test", std::nullopt);
    EXPECT_FALSE(Characters->IsCharacterOwned(Birch));
    ASSERT_EQ(earned.Events.size(), 1);
    EXPECT_EQ(earned.Events[0].Item, ResourceReward("Birch", 12));
    EXPECT_EQ(earned.Events[0].RewardType, RewardType::SHARDS);

    // Unlocking does not spend shards: the 12 added above are still there afterwards. The second
    // attempt throws and sends no further event.
    Characters->UnlockCharacter(Birch);
    EXPECT_EQ(Characters->GetShards(Birch), 12);
    EXPECT_EQ(Characters->GetStatValue(Birch, StatType::CHARM), 10);
    EXPECT_EQ(FailureOf([&] { Characters->UnlockCharacter(Birch); }),
              "Trying to unlock a character (Birch) that is already unlocked");
    ASSERT_EQ(unlocked.Events.size(), 1);
    EXPECT_EQ(unlocked.Events[0].ContactId, Birch);
}

TEST_F(CharacterServiceTest, ACharacterThatIsNotOwnedCannotProgress) {
    LogIn();
    EventRecorder<OnStatModified> modified(*Bus);

    EXPECT_EQ(FailureOf([&] { Characters->LevelUpCharacter(Birch); }),
              "Trying to level up character Birch when isn't owned");
    EXPECT_EQ(FailureOf([&] { Characters->AddBondXp(Birch, 5); }),
              "It is not possible to add bondXp to a character that isn't owned (Character name: Birch).");
    EXPECT_THROW(Characters->CanBondLevelUp(Birch), ArgumentOutOfRangeError);
    // Unlike the calls above, raising a stat of a character that is not owned does not throw. It
    // has no effect, and the empty recorder shows that no event goes out.
    Characters->IncreaseStatIfPossible(Birch, StatType::CHARM, 5);
    EXPECT_TRUE(modified.Events.empty());

    EXPECT_THROW(Characters->UnlockCharacter(CharacterId("Nobody")), KeyNotFoundError);
    EXPECT_FALSE(Characters->IsCharacterOwned(CharacterId("Nobody")));
}

TEST_F(CharacterServiceTest, ABondLevelTakesAllTheExperience) {
    LogIn();
    // 99 is not enough, so LevelUpBond leaves the level at 1 without failing. The 51 more make
    // 150, which is enough, and the whole amount is used up: nothing is carried to the next level.
    Characters->AddBondXp(Ash, 99);
    Characters->LevelUpBond(Ash);
    EXPECT_EQ(Characters->GetBondLevel(Ash), 1);

    Characters->AddBondXp(Ash, 51);
    Characters->LevelUpBond(Ash);
    EXPECT_EQ(Characters->GetBondLevel(Ash), 2);
    EXPECT_EQ(Characters->GetBondXp(Ash), 0);

    Characters->AddBondXp(Ash, 300);
    Characters->LevelUpBond(Ash);
    EXPECT_EQ(FailureOf([&] { Characters->CanBondLevelUp(Ash); }),
              "Common character rarity doesn't support bond level 3");
}

TEST_F(CharacterServiceTest, EveryFifthRankCountsTwiceTowardTheTopLevel) {
    Player["CharacterServiceUserData"]["MainHeroine"]["Rank"] = 4;
    Player["CharacterServiceUserData"]["Ash"]["Rank"] = 5;
    LogIn();
    // A rank is worth 10 levels here and the fifth one 20: 4 * 10 = 40, and 5 * 10 + 10 = 60.
    // Birch is not owned and gets 0.
    EXPECT_EQ(Characters->GetMaxLevel(Heroine), 40);
    EXPECT_EQ(Characters->GetMaxLevel(Ash), 60);
    EXPECT_EQ(Characters->GetMaxLevel(Birch), 0);
}

TEST_F(CharacterServiceTest, ExtremeSavedNumbersDoNotOverflow) {
    // Both results stop at the largest int. BondXp is already full, so one more point leaves it
    // unchanged, and the top level is capped rather than wrapped to a negative number.
    constexpr int Most = std::numeric_limits<int>::max();
    for (const char* number : {"Rank", "BondXp"}) {
        Player["CharacterServiceUserData"]["Ash"][number] = Most;
    }
    LogIn();
    Characters->AddBondXp(Ash, 1);
    EXPECT_EQ(Characters->GetBondXp(Ash), Most);
    EXPECT_EQ(Characters->GetMaxLevel(Ash), Most);
}

TEST_F(CharacterServiceTest, OwnedContactsRestOneDayAtATime) {
    LogIn();
    for (const CharacterId& id : {Heroine, Ash, Birch}) {
        Characters->SetContactOnCooldown(id);
    }
    // Sends one change of day and returns the rest left for Heroine, Ash and Birch, in that order.
    // The state carries over from call to call, so the expectations below must stay in sequence.
    const auto restAfter = [&](const DayOfTheWeek& from, const DayOfTheWeek& to) {
        Bus->DispatchSync(CalendarChangeNotificationEvent{.PrevDayOfWeek = from, .CurrentDayOfTheWeek = to});
        return std::vector{Characters->GetHangoutCooldown(Heroine), Characters->GetHangoutCooldown(Ash),
                           Characters->GetHangoutCooldown(Birch)};
    };
    // The same day twice is no step. Afterwards Ash goes 2, 1, 0 and stays at 0, while the heroine
    // and the locked Birch keep their 2.
    EXPECT_THAT(restAfter(DayOfTheWeek::MONDAY, DayOfTheWeek::MONDAY), ElementsAre(2, 2, 2));
    EXPECT_THAT(restAfter(DayOfTheWeek::MONDAY, DayOfTheWeek::TUESDAY), ElementsAre(2, 1, 2));
    EXPECT_THAT(restAfter(DayOfTheWeek::TUESDAY, DayOfTheWeek::WEDNESDAY), ElementsAre(2, 0, 2));
    EXPECT_THAT(restAfter(DayOfTheWeek::WEDNESDAY, DayOfTheWeek::THURSDAY), ElementsAre(2, 0, 2));
}

TEST_F(CharacterServiceTest, TheCheatGivesALockedContactExactlyTheShardsItNeeds) {
    const auto console = std::make_shared<CommandKeepingConsole>();
    // A second service beside the fixture's own, wired to a console whose commands the test can
    // call. It is made before LogIn because it needs the data of that login too.
    const auto characters = std::make_shared<CharacterService>(Bus, Serialization, console);
    LogIn();
    const CheatCommand unlockContact = console->Commands.at("unlock_contact");
    EventRecorder<ItemEarnedEvent> earned(*Bus);

    struct Case {
        int Surplus;
        /// The shards that are told as earned: a reward holds only a gain, so taking shards away is not told.
        std::vector<std::int64_t> Earned;
    };
    // The cases build on each other. Birch goes from 0 to 10, told as 10; then it stays at 10 and
    // nothing is told; then 2 more make 12, told as 2, and the cheat brings it back to 10.
    for (const auto& [surplus, told] : {Case{0, {10}}, Case{0, {}}, Case{2, {2}}}) {
        earned.Events.clear();
        characters->AddShards(Birch, surplus, {}, {});
        unlockContact("Birch");
        EXPECT_EQ(characters->GetShards(Birch), 10);
        std::vector<std::int64_t> amounts;
        for (const ItemEarnedEvent& event : earned.Events) {
            amounts.push_back(event.Item.Get("Birch"));
        }
        EXPECT_EQ(amounts, told) << surplus;
    }
    // An empty name and a contact that is already owned are passed over without an error.
    unlockContact("");
    unlockContact("Ash");
    EXPECT_EQ(characters->GetShards(Ash), 0);

    characters->Dispose();
    EXPECT_TRUE(console->Commands.empty());
}

} // namespace

} // namespace Duskmere::Testing
