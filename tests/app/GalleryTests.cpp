/*
 * Plays through a gallery of widgets by tapping, typing and swiping, once for each of three screen
 * sizes. The same commands must work on all of them, so they name their targets and give no
 * positions.
 */
#include "support/app/GameTest.h"

namespace Duskmere::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The gallery, on a small phone, a tall one and a tablet.
class GalleryTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
    // here.
    GalleryTest() {
        UseFixtureScene("Gallery");
        Options.Host.Size = glm::ivec2{GetParam().first, GetParam().second};
    }

    std::string ErrorOf(std::string_view command) { return Try(command).value("error", ""); }
};

TEST_P(GalleryTest, IsPlayedByTappingTypingAndSwiping) {
    Play(R"(wait Dressed to Steal
            absent Gown
            swipe left Rewards
            wait Gown

            tap Friends
            absent Dressed to Steal
            swipe up FriendList
            wait The Stationmaster
            absent Keeper of the bell

            tap Options
            tap NameField
            type Odile
            absent What do they call you?
            tap Hour
            tap Midnight
            absent Daybreak
            tap Notices
            wait Quenna has a letter for you.)");
    EXPECT_THAT(Play("state")["texts"], testing::AllOf(Contains("Odile"), Contains("Midnight")));

    EXPECT_THAT(ErrorOf("tap Skip"), HasSubstr("disabled"));
    Play("tap Claim rewards\nwait Chapter complete");
    // Claiming the rewards opened something over the tabs, so Story can be tapped only after
    // CloseButton.
    EXPECT_THAT(ErrorOf("tap Story"), HasSubstr("covered"));
    // The monkey comes last, because its random input may leave the gallery in any state.
    Play("tap CloseButton\ntap Story\nwait Dressed to Steal\nmonkey 40");
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}, std::pair{768, 1024}));

} // namespace
} // namespace Duskmere::Testing
