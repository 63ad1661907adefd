#include "app/battle/BattleTest.h"
#include "platform/widgets/ScreenReader.h"

namespace Duskmere::Testing {
namespace {

using testing::IsEmpty;

/// A phone whose notch hides the top 100 pixels of its screen, and whose rounded corners the bottom 80.
class Cutout : public BattleTest {
protected:
    Cutout() {
        Options.Host.Size = {1080, 2340};
        Options.Host.Cutout = {.Top = 100, .Bottom = 80};
        SkipTheTalk();
    }

    /// What shows of the screen, in the reader's pixels.
    static constexpr Rect Seen{0, 80, 1080, 2160};

    /// The controls that a finger would have to press under the notch or the corners, and the texts that they cover
    /// even in part.
    std::vector<std::string> Hidden() {
        const Rect seen = Seen;
        const auto& reader = Get<ScreenReader>();
        std::vector<std::string> hidden;
        for (const TouchTarget& target : reader.Targets()) {
            if (!seen.Contains(target.Center)) {
                hidden.push_back(target.Name);
            }
        }
        for (const std::string& text : reader.Texts()) {
            // A screen may be named like one of its texts.
            const std::optional<Rect> pixels = reader.Locate(text);
            if (pixels && pixels->Height < 2340 && pixels->Intersection(seen) != *pixels) {
                hidden.push_back(text);
            }
        }
        return hidden;
    }
};

TEST_F(Cutout, NothingToPressOrReadLiesUnderTheNotchOnScreensWithBars) {
    OpenHub();
    for (const char* way : {"run 0.5", "tap CityWidget\nwait CityMapView", "tap ToBorough1\nrun 1\ntap ToVillage",
                            "tap Bakery\nwait InsideLocationPopup", "tap CloseButton\ntap Expand", "tap StoryWidget",
                            "tap ContactsWidget", "tap MainCharacter\nwait CharacterView",
                            "tap TopBarBack\ntap WardrobeWidget\nwait WardrobeView", "tap LeaveWardrobe\ntap Sleep"}) {
        Play(std::string(way) + "\nrun 1");
        EXPECT_THAT(Hidden(), IsEmpty()) << way;
    }
}

TEST_F(Cutout, TheSplashKeepsItsEmblemAndTitleClearOfTheNotch) {
    Play("wait Emblem");
    EXPECT_THAT(Hidden(), IsEmpty());
    const std::optional<Rect> emblem = Get<ScreenReader>().Locate("Emblem");
    ASSERT_TRUE(emblem);
    EXPECT_EQ(emblem->Intersection(Seen), *emblem) << "The emblem reaches under the notch";
}

TEST_F(Cutout, NothingToPressOrReadLiesUnderTheNotchInABattle) {
    MeetTheMoths();
    EXPECT_THAT(Hidden(), IsEmpty());
    Fight({"Quenna"});
    EXPECT_THAT(Hidden(), IsEmpty());
}

} // namespace
} // namespace Duskmere::Testing
