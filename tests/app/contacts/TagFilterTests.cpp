/*
 * Checks that a style filter hides tops that do not match, lifts when the style is tapped again,
 * and is forgotten at the next login.
 */
#include "ContactsTest.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

class TagFilter : public ContactsTest {
protected:
    void OpenTops() {
        OpenHub();
        Play("tap WardrobeWidget\ntap Top");
    }
};

TEST_F(TagFilter, AStyleNarrowsTheWardrobeUntilItIsTakenBackAndIsNotSaved) {
    OpenTops();
    Play("wait Striped Tee\ntap FilterClothes\ntap Cozy\ntap ApplyFilter\ntap Top\nabsent Striped Tee\nwait Moss "
         "Sweater");
    Play("tap FilterClothes\ntap Cozy\ntap ApplyFilter\ntap Top\nwait Striped Tee\nwait All styles");
    // The filter is on again while the outfit is saved, so the new login has to keep the sweater
    // and drop only the filter.
    Play("tap FilterClothes\ntap Cozy\ntap ApplyFilter\ntap Top\ntap Moss Sweater\ntap SaveOutfit");

    LogInAgain();
    EXPECT_THAT(SavedState()["ClothesServiceUserData"].dump(), HasSubstr("MossSweater"));
    OpenTops();
    Play("wait All styles\nwait Striped Tee\nwait Moss Sweater");
}

} // namespace
} // namespace Duskmere::Testing
