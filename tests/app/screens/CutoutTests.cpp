/*
 * Plays through the hub, the splash and a battle on a phone with a cutout, and checks that nothing
 * to press or read lies outside the visible rectangle. The fixture sets the screen up and gathers
 * what is covered from the screen reader's targets and texts. For fighters, which the reader does
 * not measure here, it projects their sprites through the battle camera and joins them into one
 * rectangle each.
 */
#include "app/battle/BattleTest.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/world/SpriteRenderer.h"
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
            // Only the center counts for a control, so its edge may reach under the notch.
            if (!seen.Contains(target.Center)) {
                hidden.push_back(target.Name);
            }
        }
        for (const std::string& text : reader.Texts()) {
            // A screen may be named like one of its texts.
            const std::optional<Rect> pixels = reader.Locate(text);
            // A match as tall as the screen is taken for a screen of that name and skipped. A text
            // is whole only if cutting it to the visible part changes nothing: one from 2200 to
            // 2260 is cut at 2240, differs, and is listed.
            if (pixels && pixels->Height < 2340 && pixels->Intersection(seen) != *pixels) {
                hidden.push_back(text);
            }
        }
        return hidden;
    }

    /// Where each fighter of a side shows, front first, in screen pixels: their figure, without the shadow under their
    /// feet or the bars over their heads.
    std::vector<Rect> FightersOf(std::string_view side) {
        const CameraView view = Get<SceneManager>().FindNode("BattleCamera")->GetComponent<Camera>()->View();
        std::vector<Rect> fighters;
        for (const auto& fighter : Get<SceneManager>().FindNode(side)->Children()) {
            // Empty until the first visible sprite, so that the union does not start from a
            // rectangle at the origin and stretch to it.
            std::optional<Rect> figure;
            for (const Handle<SpriteRenderer>& sprite : fighter->GetComponentsInChildren<SpriteRenderer>()) {
                if (sprite->GetColor().A > 0 && !IsBelow(sprite->GetNode(), {"Shadow", "Overhead"})) {
                    const Rect drawn = OnScreen(view, sprite->GetNode(), sprite->Bounds());
                    figure = figure ? Rect::Between(glm::min(figure->Min(), drawn.Min()),
                                                    glm::max(figure->Max(), drawn.Max()))
                                    : drawn;
                }
            }
            // A fighter with nothing visible still gets an entry, an empty one, so that indexes
            // keep matching the side's children.
            fighters.push_back(figure.value_or(Rect{}));
        }
        return fighters;
    }

private:
    static bool IsBelow(const Node& node, std::initializer_list<std::string_view> names) {
        // The walk starts at the node itself, so a sprite on the Shadow node is left out as well
        // as those deeper down.
        for (const Node* above = &node; above; above = above->Parent()) {
            if (std::ranges::find(names, above->Name()) != names.end()) {
                return true;
            }
        }
        return false;
    }

    static Rect OnScreen(const CameraView& view, const Node& node, const Rect& local) {
        Vector2 least(std::numeric_limits<float>::max());
        Vector2 most(std::numeric_limits<float>::lowest());
        // All four corners are projected, because a turned or mirrored node can make any of them
        // the leftmost or lowest. The extremes start inverted, so the first corner replaces both.
        for (const Vector2 corner : {local.At({0, 0}), local.At({1, 0}), local.At({0, 1}), local.At({1, 1})}) {
            const Vector2 pixel = view.ToScreen(Vector3(node.LocalToWorld() * Vector4(corner, 0, 1)));
            least = glm::min(least, pixel);
            most = glm::max(most, pixel);
        }
        return Rect::Between(least, most);
    }
};

TEST_F(Cutout, NothingToPressOrReadLiesUnderTheNotchOnScreensWithBars) {
    OpenHub();
    // The steps share one session, and each starts on the screen that the one before left open, so
    // their order matters. The added second lets a screen settle before it is checked.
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
    // Hidden() covers only targets and texts, so the emblem is located by name and compared on its
    // own.
    EXPECT_EQ(emblem->Intersection(Seen), *emblem) << "The emblem reaches under the notch";
}

TEST_F(Cutout, EveryFighterStandsWholeOnTheScreenAndTheFrontTwoApart) {
    // Fills the battle with three enemies before it is met, to test the widest line-up used here.
    EditContent("config/Battles.json", [](Json& battles) {
        for (Json& battle : battles) {
            if (battle["_Id"] == "Battle_Moths") {
                battle["_Enemies"] = "Turnstile,Stationmaster,Gloomhound";
                battle["_Enemy3Level"] = 1;
            }
        }
    });
    MeetTheMoths();
    Fight({"Quenna"});
    const std::vector<Rect> party = FightersOf("Party");
    const std::vector<Rect> enemies = FightersOf("Enemies");
    // The sizes are asserted first, because the loop below indexes into both lists.
    ASSERT_EQ(party.size(), 2);
    ASSERT_EQ(enemies.size(), 3);
    for (const Rect& fighter : {party[0], party[1], enemies[0], enemies[1], enemies[2]}) {
        EXPECT_GE(fighter.X, 0);
        EXPECT_LE(fighter.Max().x, 1080);
    }
    // The party stands on the left: its front fighter's right edge must stay short of the left
    // edge of the enemies' front one.
    EXPECT_LT(party.front().Max().x, enemies.front().X) << "The front fighters overlap";
}

TEST_F(Cutout, NothingToPressOrReadLiesUnderTheNotchInABattle) {
    MeetTheMoths();
    EXPECT_THAT(Hidden(), IsEmpty());
    Fight({"Quenna"});
    EXPECT_THAT(Hidden(), IsEmpty());
}

} // namespace
} // namespace Duskmere::Testing
