/*
 * Pins the identity and the saved text of the string ids. An id is compared by its name, yet it
 * also carries a class and sometimes a story type, and both must survive being held as a base,
 * boxed and parsed. The saved forms are checked by writing, reading back and writing again.
 */
#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/ItemIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/saving/JsonUtils.h"
#include "platform/reflection/TypeBuilder.h"

#include <gmock/gmock.h>

namespace Duskmere {
namespace {

TEST(StringIdTest, HashesUtf16UnitsUpToTheFirstZero) {
    EXPECT_EQ(StringId().Hash(), 0);
    // An id without a name hashes to 0, while an empty name has a hash of its own; the two also
    // compare unequal.
    EXPECT_EQ(StringId("").Hash(), 371857150);
    EXPECT_EQ(StringId("abc").Hash(), 1099313834);
    // The emoji takes two UTF-16 units, a surrogate pair, so hashing UTF-8 bytes or code points
    // would not follow the same sequence.
    EXPECT_EQ(StringId("é€😀").Hash(), 2053399070);
    // The explicit length 4 keeps the zero and the "c" in the std::string, so it is the id that
    // ends the name at the zero.
    EXPECT_EQ(StringId(std::string("ab\0c", 4)), StringId("ab"));
}

TEST(StringIdTest, ComparesByNameAloneExceptInATypedEquals) {
    EXPECT_EQ(CharacterId("X"), LocationId("X"));
    EXPECT_NE(CharacterId(), CharacterId(""));

    const SimActionId main("A", StoryType::MAIN);
    const SimActionId grinding("A", StoryType::GRINDING);
    // Equality leaves out the story type, so these two count as one key in a map; Equals tells
    // them apart.
    EXPECT_EQ(main, grinding);
    EXPECT_FALSE(main.Equals(grinding));
    EXPECT_TRUE(main.Equals(SimActionId::Parse("A,Main,ignored")));
}

TEST(StringIdTest, KeepsItsClassWhenHeldAsABase) {
    const CharacterId enemy = EnemyCharacterId("Rat");
    EXPECT_TRUE(enemy.Is<EnemyCharacterId>());
    EXPECT_TRUE(StringId(enemy).Is<CharacterId>());
    EXPECT_FALSE(CharacterId("Rat").Is<EnemyCharacterId>());

    const StringId source = MissionId("M01", StoryType::COMPANION);
    EXPECT_EQ(source.As<MissionId>().StoryType(), StoryType::COMPANION);
    EXPECT_THROW(source.As<ChapterId>(), InvalidCastError);
}

TEST(StringIdTest, BoxesAsItsOwnClassAndParsesFromAnAttribute) {
    const Value boxed = Box(StringId(ClothesId("Coat")));
    EXPECT_EQ(boxed.GetType()->Name(), "ClothesId");
    EXPECT_EQ(boxed.ToString(), "Coat");
    EXPECT_EQ(boxed, Box(ClothesId("Coat")));
    EXPECT_TRUE(boxed.As<ResourceId>().Is<ClothesId>());
    EXPECT_THROW(boxed.As<LocationId>(), InvalidCastError);
    EXPECT_TRUE(Box(LocationId()).IsNull());

    EXPECT_EQ(TypeOf<StatType>().Parse("Charm").As<StatType>(), StatType::CHARM);
    const Value action = TypeOf<SimActionId>().Parse("A,Side");
    EXPECT_EQ(action.GetType()->FindProperty("StoryType")->Get(action).ToString(), "Side");
    EXPECT_EQ(action.GetType()->FindProperty("Name")->Get(action).ToString(), "A");
}

template <class T>
void ExpectSavedAs(const T& value, const std::string& text) {
    EXPECT_EQ(WriteJson(ToJson(value)), text);
    const T read = FromJson<T>(ParseJson(text));
    // This comparison would miss a lost story type, since == looks at names alone; writing the
    // read value again catches it.
    EXPECT_EQ(read, value);
    EXPECT_EQ(WriteJson(ToJson(read)), text);
}

TEST(StringIdTest, HasItsSavedForms) {
    ExpectSavedAs(StatType::COURAGE, R"({"Name":"Courage"})");
    ExpectSavedAs(ChapterId("C1", StoryType::MAIN), R"({"Name":"C1","StoryType":{"Name":"Main"}})");
    ExpectSavedAs(MissionId("M01", StoryType::MAIN), R"("M01,Main")");
    ExpectSavedAs(OrderedMap<CharacterId, int>{{CharacterId("B"), 1}, {CharacterId("A"), 2}}, R"({"B":1,"A":2})");
    // A map keyed by SimActionId is saved as a JSON string that itself holds an array of pairs,
    // hence the escaped quotes in the next case.
    ExpectSavedAs(OrderedMap<SimActionId, bool>(), R"("[]")");
    ExpectSavedAs(OrderedMap<SimActionId, bool>{{{"A", StoryType::GRINDING}, true}},
                  R"("[{\"Key\":\"A,Grinding\",\"Value\":true}]")");
}

TEST(StringIdTest, RefusesDamagedSavedForms) {
    using Actions = OrderedMap<SimActionId, bool>;
    EXPECT_THROW(FromJson<MissionId>("M01"), FormatError);
    EXPECT_THROW(FromJson<Actions>(Json()), FormatError);
    // Both keys have the name A, so they are duplicates despite their different story types, and
    // reading refuses the second.
    EXPECT_THROW(FromJson<Actions>(R"([{"Key":"A,Main","Value":true},{"Key":"A,Side","Value":true}])"), ArgumentError);
}

} // namespace
} // namespace Duskmere
