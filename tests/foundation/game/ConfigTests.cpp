/*
 * Checks how config sections, rows and cells are read and how failures are reported, using small
 * JSON tables written inside each test. A test stores its rows through the fixture, reads them
 * back through the parser helpers, and compares either the value or the text of the thrown
 * ConfigError. Restrictions come from a stub factory that writes its arguments into the type text,
 * so a test can see what the helper passed on. One table also holds the reader to the same
 * verdicts as the platform's whole-number check.
 */
#include "foundation/game/config/ConfigParserHelper.h"
#include "platform/json/CellRules.h"

#include <gmock/gmock.h>

namespace Duskmere {
namespace {

using namespace ConfigParserHelper;
using testing::ElementsAre;

/// Its type text tells what it was made from.
struct NotedRestriction final : IRestriction {
    explicit NotedRestriction(std::string note, bool holds = true) : Note(std::move(note)), Holds(holds) {}

    bool IsFulfilled() const override { return Holds; }
    std::string RestrictionType() const override { return Note; }

    std::string Note;
    bool Holds;
};

struct NotingFactory final : IRestrictionFactory {
    using Made = std::shared_ptr<IRestriction>;

    Made GetRestriction(const std::string& type, const std::string& value, int amount) override {
        return std::make_shared<NotedRestriction>(fmt::format("{}|{}|{}", type, value, amount));
    }
    Made GetAnyDayOfTheWeekRestriction(std::vector<DayOfTheWeek> days) override {
        return std::make_shared<NotedRestriction>(fmt::format("{}", fmt::join(days, "|")));
    }
    // Null, so a helper that took this path for a "Stats" row would not yield the text the tests
    // compare.
    Made GetStatRestriction(const std::string&, int) override { return nullptr; }
    Made GetUniqueActionCompletedRestriction(const SimActionId&) override { return nullptr; }
};

class ConfigTest : public testing::Test {
protected:
    // Replaces "Things" in the shared config on each call, so the tests finish with an earlier
    // section before they call this again.
    ConfigSection Section(std::string_view rows) {
        config["Things"] = ParseJson(rows);
        return {config, "Things"};
    }

    // Matches a callable, which is why the calls under test are wrapped in lambdas. Another
    // exception type fails the match, while text around the given part may change freely.
    static auto FailsWith(const std::string& message) {
        return testing::ThrowsMessage<ConfigError>(testing::HasSubstr(message));
    }

    Json config;
    NotingFactory factory;
};

TEST_F(ConfigTest, FailuresSayWhereToLook) {
    const ConfigSection section = Section(R"([{"_Id": 1}, {"_Cost": "lots"}])");
    // Indexes count from 0 but messages count rows from 1, so section[1] is reported as row 2.
    EXPECT_THAT([&] { section[1].Get<TagId>("_Id"); }, FailsWith(R"(section "Things", row 2, key "_Id")"));
    EXPECT_THAT([&] { GetIntOrZero(section[1], "_Cost"); }, FailsWith(R"(section "Things", row 2, key "_Cost")"));
    EXPECT_THAT([&] { section[2]; }, FailsWith(R"("Things" has no row 3)"));
    EXPECT_THAT([&] { ConfigSection(config, "Others"); }, FailsWith(R"("Others" is missing)"));
    EXPECT_THAT([&] { Section("[1]"); }, FailsWith(R"("Things" is not an array of rows)"));
}

TEST_F(ConfigTest, ParametersAreFoundByUniqueName) {
    const ConfigSection section = Section(R"([{"_ParamName":"A","_Value":1}, {"_ParamName":"B","_Value":"two"}])");
    EXPECT_EQ(section.Parameter<std::string>("B"), "two");
    EXPECT_THAT([&] { section.Parameter<int>("C"); }, FailsWith(R"(no parameter "C")"));
    // The first row alone would give 1; the failure must point at the second "A".
    EXPECT_THAT([&] { Section(R"([{"_ParamName":"A","_Value":1}, {"_ParamName":"A"}])").Parameter<int>("A"); },
                FailsWith("row 2"));
}

TEST_F(ConfigTest, TagsSkipGaps) {
    const ConfigSection section = Section(R"([{"_CharTag3":"c", "_CharTag1":"a", "_CharTag6":"beyond"}])");
    // Tags come back in number order with 2, 4 and 5 left out, and a count of 5 stops before
    // _CharTag6.
    EXPECT_THAT(GetTags(section[0], 5, "_Char"), ElementsAre(TagId("a"), TagId("c")));
}

TEST_F(ConfigTest, ARewardNeedsAllFourColumnsAndAWholeAmount) {
    const ConfigSection section = Section(R"([
        {"_MReward1_Type":"Stats", "_MReward1_Name":"Charm", "_MReward1_Chance":"0.25", "_MReward1_Amount":"3"},
        {"_MReward1_Type":"Stats", "_MReward1_Name":"Charm", "_MReward1_Chance":0.25},
        {"_MReward1_Type":"Stats", "_MReward1_Name":"Charm", "_MReward1_Chance":0.25, "_MReward1_Amount":2.5}])");
    // Numbers written as text are accepted, and the last argument shows up as the final field of
    // the result.
    EXPECT_EQ(GetRewardData(section[0], "_M", "1", true), (RewardData{RewardType::STATS, "Charm", 0.25f, 3, true}));
    // A missing column gives an empty result, whereas a fractional amount, as in the next row,
    // throws.
    EXPECT_FALSE(GetRewardData(section[1], "_M", "1"));
    EXPECT_THAT([&] { GetRewardData(section[2], "_M", "1"); }, FailsWith("_MReward1_Amount"));
}

/// The login reads a number that the authoring check takes as the same number, and fails where the check refuses it.
TEST_F(ConfigTest, NumbersAreReadAsTheCheckReadsThem) {
    struct Case {
        Json Cell;
        // An empty optional here or in Number means that the read must throw ConfigError.
        std::optional<std::int64_t> Whole;
        std::optional<float> Number;
    };
    const Case cases[] = {{62, 62, 62.0F},
                          {62.0, 62, 62.0F},
                          {"62", 62, 62.0F},
                          {" 62 ", 62, 62.0F},
                          {"+62", 62, 62.0F},
                          {-3, -3, -3.0F},
                          {62.5, {}, 62.5F},
                          {"62.0", {}, 62.0F},
                          {"6e1", {}, 60.0F},
                          {3e9, 3'000'000'000, 3e9F},
                          {"3000000000", 3'000'000'000, 3e9F},
                          {true, {}, {}},
                          {"", {}, {}},
                          {"many", {}, {}},
                          {Json::array(), {}, {}},
                          {nullptr, {}, {}}};
    // The second argument serves only to pick the type to read; its value is ignored.
    const auto read = [](const Case& cell, auto type) -> std::optional<decltype(type)> {
        try {
            return ConfigRow("Things", 0, {{"_Cell", cell.Cell}}).Get<decltype(type)>("_Cell");
        } catch (const ConfigError&) {
            return std::nullopt;
        }
    };
    for (const Case& cell : cases) {
        // Testing the upper bound is enough because the lowest whole value in the table is -3.
        const bool fitsAnInt = cell.Whole && *cell.Whole <= INT_MAX;
        EXPECT_EQ(read(cell, 0), fitsAnInt ? std::optional(static_cast<int>(*cell.Whole)) : std::nullopt) << cell.Cell;
        // The check's result is false when it accepts the cell, hence the negation.
        EXPECT_EQ(!Platform::CellRules::CheckWhole(cell.Cell, INT_MIN, INT_MAX), fitsAnInt) << cell.Cell;
        EXPECT_EQ(read(cell, std::int64_t()), cell.Whole) << cell.Cell;
        EXPECT_EQ(read(cell, 0.0F), cell.Number) << cell.Cell;
    }
}

TEST_F(ConfigTest, RestrictionsAreOptionalButTheDayIsNot) {
    const ConfigSection section = Section(R"([
        {"_PRestr_Type":"Stats", "_PRestr_Value":"Charm", "_PRestr_Amount":3, "_PDay":"MON, WED"},
        {"_PRestr_Type":"Stats", "_PRestr_Amount":3, "_PDay":"Any"}, {}])");
    EXPECT_EQ(GetRestriction(section[0], factory, "_P")->RestrictionType(), "Stats|Charm|3");
    // Without a value there is no restriction, and that is not an error.
    EXPECT_FALSE(GetRestriction(section[1], factory, "_P"));

    RestrictionGroup group;
    AddAnyDayOfTheWeekRestriction(section[0], factory, group, "_P");
    AddAnyDayOfTheWeekRestriction(section[1], factory, group, "_P");
    // "Any" adds nothing, so two calls leave one entry. ASSERT stops the test here before the
    // index below could run past the end.
    ASSERT_EQ(group.Restrictions().size(), 1);
    // "MON, WED" is split at the comma alone, so the space stays in front of WED.
    EXPECT_EQ(group.Restrictions()[0]->RestrictionType(), "MON| WED");
    EXPECT_THAT([&] { AddAnyDayOfTheWeekRestriction(section[2], factory, group, "_P"); }, FailsWith("_PDay"));
}

TEST(RestrictionGroupTest, NamesTheFirstThatFails) {
    RestrictionGroup group;
    group.AddRestriction(std::make_shared<NotedRestriction>("holds"));
    EXPECT_TRUE(group.AreAllRestrictionsFulfilled());
    group.AddRestriction(std::make_shared<NotedRestriction>("first", false));
    group.AddRestriction(std::make_shared<NotedRestriction>("second", false));
    EXPECT_FALSE(group.AreAllRestrictionsFulfilled());
    // Order of adding decides: "holds" is passed over and "first" is returned before "second".
    EXPECT_EQ(group.GetFirstRestrictionNotFulfilled()->RestrictionType(), "first");
}

} // namespace
} // namespace Duskmere
