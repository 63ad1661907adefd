/*
 * Checks the reading and writing of JSON and its conversion to and from C++ values. Text goes
 * through ParseJson into a tree, FromJson and ToJson convert between the tree and typed values,
 * and WriteJson gives compact text. Numbers keep their kind in the tree, while conversion to a
 * requested type is lenient about form but strict about range.
 */
#include "platform/core/Clock.h"
#include "platform/json/JsonConvert.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(JsonTest, KeepsOrderAndKindsOfNumbersAndWritesCompactly) {
    // 5 and 5.0 stay distinct, and "z" stays ahead of "a" because members are not sorted.
    EXPECT_EQ(WriteJson(ParseJson(R"({ "z": 5, "a": 5.0, "m": [ null ] })")), R"({"z":5,"a":5.0,"m":[null]})");
    // The float 0.1f is written in its short form, not with the extra digits it would show as a
    // double.
    EXPECT_EQ(WriteJson(ToJsonArray(0.1f, 3.f, std::optional<int>(), std::pair(1, true))),
              R"([0.1,3.0,null,{"Key":1,"Value":true}])");
}

TEST(JsonTest, WritesInvalidUtf8AsReplacementCharacters) {
    EXPECT_EQ(WriteJson("a\xFF!"), "\"a\uFFFD!\"");
}

TEST(JsonTest, RefusesBadTextWithoutQuotingIt) {
    // Only the first text holds the secret. The others are empty text, a number beyond double and
    // 100000 open brackets, which must end in an error rather than exhaust the stack.
    for (const std::string& text : {std::string(R"({"token":"secret)"), {""}, {"1e999"}, std::string(100000, '[')}) {
        EXPECT_THAT([&] { ParseJson(text); },
                    testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))));
    }
}

TEST(JsonTest, ReadsScalarsAsLooselyAsASpreadsheetWritesThem) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(FromJson<std::vector<int>>(ParseJson(R"([3, "3", 3.0, 2.5, 3.5])")), (std::vector{3, 3, 3, 2, 4}));
    EXPECT_EQ(FromJson<std::vector<float>>(ParseJson(R"([0.1, "0.25", 2])")), (std::vector{0.1f, 0.25f, 2.f}));
    EXPECT_EQ(FromJson<std::vector<bool>>(ParseJson(R"([true, "FALSE", 1, 0])")),
              (std::vector{true, false, true, false}));
    EXPECT_THAT(FromJson<std::vector<std::string>>(ParseJson(R"(["a", 5, 5.0])")), testing::ElementsAre("a", "5", "5"));
    // Leniency ends where no int can result: 2147483648 is one too large, and "3x" is not read as
    // 3.
    for (const char* text : {"null", "[]", R"("3x")", R"("")", "2147483648", "1e30"}) {
        EXPECT_THROW(FromJson<int>(ParseJson(text)), JsonError) << text;
    }
}

TEST(JsonTest, CheckedAccessThrows) {
    const Json json = ParseJson(R"({"list":[1],"nothing":null})");
    EXPECT_THROW(MemberOf(json, "missing"), JsonError);
    // An object has no elements by position, so index 0 is an error even though it has members.
    EXPECT_THROW(ElementOf(json, 0), JsonError);
    EXPECT_THROW(ElementOf(MemberOf(json, "list"), 1), JsonError);
    // A member that is null counts as absent and gives the fallback.
    EXPECT_EQ(MemberOr(json, "nothing", 7), 7);
}

TEST(JsonTest, TimesAreIso8601InUtc) {
    // Digits beyond milliseconds are dropped, so .2500001 becomes .25. An offset of -01:30 is
    // added back, taking 23:30 to 01:00 the next day, and a time without a zone is read as UTC.
    const std::pair<const char*, const char*> cases[] = {{"2024-02-29T18:30:00Z", "2024-02-29T18:30:00Z"},
                                                         {"2024-05-01T18:30:10.2500001Z", "2024-05-01T18:30:10.25Z"},
                                                         {"2024-05-01T23:30:00-01:30", "2024-05-02T01:00:00Z"},
                                                         {"0001-01-01T00:00:00", "0001-01-01T00:00:00Z"}};
    for (const auto& [read, written] : cases) {
        EXPECT_EQ(ToJson(FromJson<UtcTime>(read)), written);
    }
    // The clock counts milliseconds: 1.5 s after the epoch is 1500.
    EXPECT_EQ(FromJson<UtcTime>("1970-01-01T00:00:01.5Z").time_since_epoch().count(), 1500);
    // 2023 is not a leap year, so this day does not exist and must not roll over to 1 March.
    EXPECT_THROW(FromJson<UtcTime>("2023-02-29T00:00:00Z"), JsonError);
    EXPECT_THROW(FromJson<UtcTime>("yesterday"), JsonError);
}

} // namespace
} // namespace Platform
