/*
 * Asks for plain and scaled stats, adds and removes modifiers, and reads the names and
 * descriptions of stats. Modifiers go in through the registrator and show up in what the character
 * service answers, with events on the bus. Descriptions are filled by each login. The tests of the
 * converter and the helper need no login, since they call static functions.
 */
#include "../CharacterRulesTest.h"
#include "characters/catalogue/CharacterEvents.h"
#include "characters/stats/AddValueToStatModifier.h"
#include "characters/stats/IStatsDescriptionService.h"
#include "characters/stats/StatModifierTypeConverter.h"
#include "characters/stats/StatsHelper.h"

namespace Duskmere::Testing {
namespace {

using StatTest = CharacterRulesTest;

TEST_F(StatTest, StatsGrowWithTheLevelAndAreRoundedUp) {
    LogIn();
    // Fractions go up to the next whole number. Where no level is given, the character's current
    // one is used: Ash has 110 Attack there and 115 at level 3.
    EXPECT_EQ(Characters->GetScaledStatValue(Ash, 4, StatType::CHARM), 11);
    EXPECT_EQ(Characters->GetScaledStatValue(Ash, StatType::ATTACK), 110);
    EXPECT_EQ(Characters->GetScaledStatValue(Ash, 3, StatType::ATTACK), 115);

    EXPECT_EQ(Characters->GetScaledStatValue(Birch, 3, StatType::ATTACK), 118);
    // Birch is not owned and still gets an answer, which here lies below its base Charm of 10.
    EXPECT_EQ(Characters->GetScaledStatValue(Birch, StatType::CHARM), 9);
}

TEST_F(StatTest, AStatPastWhatAStatHoldsIsNamedWithItsCharacter) {
    LogIn();
    // The result is refused instead of being capped, unlike bond experience, which stops at the
    // largest int.
    EXPECT_EQ(FailureOf([&] { Characters->GetScaledStatValue(Birch, 1'000'000'000, StatType::ATTACK); }),
              "Attack of Birch at level 1000000000: The value is too large or too small for a stat");
}

TEST_F(StatTest, AStatThatIsNotThereIsAnError) {
    LogIn();
    const auto failureFor = [&](const CharacterId& id) {
        return FailureOf([&] { Characters->GetStatValue(id, StatType::KINDNESS); });
    };
    // An owned, a locked and an unknown character each fail with a text of their own.
    EXPECT_EQ(failureFor(Ash), "Trying to get stat Kindness, but doesn't exist");
    EXPECT_EQ(failureFor(Birch), "Character Birch doen't have stat Kindness");
    EXPECT_EQ(failureFor(CharacterId("Nobody")),
              "Trying to get a character stat from a character that isn't valid: Nobody");
}

TEST_F(StatTest, ModifiersAddUpUntilTheyAreRemoved) {
    LogIn();
    EventRecorder<OnStatModified> modified(*Bus);
    const auto modifiers = Services().Resolve<IStatModifierRegistrator>();

    EXPECT_EQ(FailureOf([&] { modifiers->Unregister(Ash, StatType::CHARM, 1); }),
              "Trying to remove a modifier from the stat Charm of the character Ash that doesn't exist");
    modifiers->Register(std::make_shared<AddValueToStatModifier>(1, Ash, StatType::CHARM, 3));
    modifiers->Register(std::make_shared<AddValueToStatModifier>(2, Ash, StatType::CHARM, -1));
    // 10 + 3 - 1 = 12; once the modifier with id 1 is gone, 10 - 1 = 9 remains.
    EXPECT_EQ(Characters->GetStatValue(Ash, StatType::CHARM), 12);

    modifiers->Unregister(Ash, StatType::CHARM, 1);
    // Removing the same id again passes while another modifier remains on the stat; with none
    // registered it threw above. The 4 events cover two additions and these two removals.
    modifiers->Unregister(Ash, StatType::CHARM, 1);
    EXPECT_EQ(Characters->GetStatValue(Ash, StatType::CHARM), 9);
    EXPECT_EQ(modified.Events.size(), 4);
}

TEST(StatModifierTypeConverterTest, RefusesWhatItCouldNotHaveWritten) {
    const std::string kind = "Duskmere.Source.Characters.Service.StatModifiers.AddValueToStatModifier";
    const Json fields = ParseJson(R"({"ModifierId": 1, "CharacterId": "Ash", "StatModified": "Charm", "Amount": 3})");
    const auto wrap = [](const std::string& name, const Json& value) { return Json::object({{name, value}}); };
    // Shows that the unchanged text can be read, so a refusal below is due to what each element
    // changes.
    ASSERT_EQ(StatModifierTypeConverter::ReadJson(WriteJson(wrap(kind, fields)))->Amount(), 3);

    // The converter expects a string that holds JSON, which is why the bare object in first place
    // is refused. The others are no text, broken text, an array, an empty object, a type name
    // without its full path, a value that is no object, and an object that lacks fields.
    const std::vector<Json> elements{wrap(kind, fields),
                                     7,
                                     "{",
                                     "[]",
                                     "{}",
                                     WriteJson(wrap("AddValueToStatModifier", fields)),
                                     WriteJson(wrap(kind, 3)),
                                     WriteJson(wrap(kind, wrap("ModifierId", 1)))};
    for (const Json& element : elements) {
        EXPECT_THROW(StatModifierTypeConverter::ReadJson(element), FormatError) << element;
    }
}

TEST_F(StatTest, DescriptionsAreThoseOfTheLatestRowAndLogin) {
    const auto descriptions = Services().Resolve<IStatsDescriptionService>();
    // The later of two rows for one stat replaces the earlier as a whole, so its missing
    // description becomes empty and "Old" is not kept.
    Config["Stats"] = ParseJson(
        R"([{"_StatID": "Charm", "_StatName": "Old", "_StatDesc": "Old"}, {"_StatID": "Charm", "_StatName": "Allure"}])");
    LogIn();
    EXPECT_EQ(descriptions->GetStatName(StatType::CHARM), "Allure");
    EXPECT_EQ(descriptions->GetStatDescription(StatType::CHARM), "");

    // A new login drops the rows of the one before, so Charm is now unknown.
    Config["Stats"] = Json::array();
    LogIn();
    EXPECT_THROW(descriptions->GetStatName(StatType::CHARM), KeyNotFoundError);
}

TEST(StatsHelperTest, KnowsOnlyTheTwoGroupsOfTheSheet) {
    // The names come in the group's own order, which is not alphabetical. An unknown category
    // throws rather than giving an empty result.
    EXPECT_EQ(NamesOf(StatsHelper::GetStatTypesFromCategory(StatCategory::SIMULATION)), "Smarts,Charm,Courage");
    EXPECT_THAT(FailureOf([] { StatsHelper::GetName(StatCategory("Social")); }),
                testing::HasSubstr("Stat Category not supported"));
}

} // namespace

} // namespace Duskmere::Testing
