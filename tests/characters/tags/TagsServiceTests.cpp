/*
 * Checks how tags are matched, listed by category and described once a login has taken them from
 * the config. Edits to Config therefore come before LogIn, and a tag id without data surfaces as
 * the error text that FailureOf returns.
 */
#include "../CharacterRulesTest.h"
#include "characters/tags/ITagsService.h"

namespace Duskmere::Testing {
namespace {

class TagsServiceTest : public CharacterRulesTest {
protected:
    Handle<ITagsService> Tags = Services().Resolve<ITagsService>();
};

TEST_F(TagsServiceTest, TheFirstTagsDecideWhatIsAccepted) {
    LogIn();
    const TagId quiet("Quiet"), open("Open"), shy("Shy"), bold("Bold"), unknown("Unknown");

    EXPECT_TRUE(Tags->AreTagsCompatible({}, {bold}));
    EXPECT_TRUE(Tags->AreTagsCompatible({open}, {}));
    // An id without data is tolerated in the second list, where Shy satisfies Quiet. In the first
    // list the same id throws.
    EXPECT_TRUE(Tags->AreTagsCompatible({quiet, open}, {unknown, shy}));
    EXPECT_FALSE(Tags->AreTagsCompatible({quiet, open}, {bold}));
    EXPECT_TRUE(Tags->AreTagsCompatible({shy}, {quiet}));
    EXPECT_FALSE(Tags->AreTagsCompatible({shy}, {open}));
    EXPECT_EQ(FailureOf([&] { Tags->AreTagsCompatible({unknown}, {shy}); }),
              "There is no data for a Tag with TagId Unknown");
}

TEST_F(TagsServiceTest, ATagOfTwoCategoriesIsListedInBothWithTheLaterData) {
    // Bold already is a character tag; this later entry adds the location category and its colour
    // wins.
    Config["LocationTags"].push_back({{"_TagIds", "Bold"}, {"_TagColor", "#123456"}});
    LogIn();
    EXPECT_EQ(NamesOf(Tags->GetTagsForCategory(TagCategory::CHARACTERS)), "Shy,Bold");
    EXPECT_EQ(NamesOf(Tags->GetTagsForCategory(TagCategory::LOCATIONS)), "Quiet,Open,Bold");
    EXPECT_EQ(Tags->GetTagData(TagId("Bold")).ColorHex, "#123456");
}

TEST_F(TagsServiceTest, MatchingAnUnknownTagFailsTheLogin) {
    Config["TagsMatching"][0]["_CharacterTagIds1"] = "Typo";
    EXPECT_EQ(FailureOf([&] { LogIn(); }), "There is no data for a Tag with TagId Typo");
}

} // namespace

} // namespace Duskmere::Testing
