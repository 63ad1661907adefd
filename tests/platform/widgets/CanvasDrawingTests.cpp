/*
 * Shows canvases built from markup on a small screen and judges them mainly by the red channel of
 * what was painted. Tests that read pixels lay a black image at the back first, so that red can
 * only come from the widgets in front of it. The later tests also follow the display and renderer
 * counters across frames, to tell a screen made ahead of time from one made while the player
 * waits. Those that rehearse or hold back a part mark the display as watched before they show
 * anything, because Rehearse finishes at once on an unwatched display.
 */
#include "platform/render/Rehearsal.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/graphics/Image.h"
#include "platform/widgets/graphics/Label.h"
#include "support/platform/WidgetTest.h"

namespace Platform {
namespace {

/// On a small screen, which is quick to paint.
class CanvasDrawingTest : public Testing::WidgetTest {
protected:
    CanvasDrawingTest() : WidgetTest({108, 192}) {}

    /// At a point given in units from the centre.
    int RedAt(Vector2 point = {}) {
        // The screen is a tenth of the 1080 by 1920 design, so ten units make one pixel and the
        // centre is pixel 54, 96. The y is negated because units grow upwards and pixel rows grow
        // downwards. For example, {400, 0} reads pixel 94, 96.
        const glm::ivec2 pixel = Vector2{54, 96} + Vector2{point.x, -point.y} / 10.0F;
        return GetRenderer().Screenshot().At(pixel.x, pixel.y).R;
    }

    int TotalRed() {
        // Adds up the whole picture, for shapes such as letters where no single pixel is sure to
        // be covered.
        int total = 0;
        for (const Pixel pixel : GetRenderer().Screenshot().Pixels) {
            total += pixel.R;
        }
        return total;
    }
};

TEST_F(CanvasDrawingTest, ShowsWhatItsWidgetsAskFor) {
    // Each number is the red expected at the centre. Two nested groups at 0.5 leave a quarter of
    // 255, about 64, and the middle of a gradient from red to black gives 127. A fill of 0.4 stops
    // short of the centre while 0.6 passes it. The mask covers only the top 500 units, so its huge
    // child is cut off before the centre at 960. A cutout 200 wide moved by 300 spans 200 to 400
    // and misses the centre.
    const std::pair<std::string_view, int> cases[] = {
        {R"(<Node><Image/></Node>)", 0},
        {R"(<Node><Image color="red"/></Node><Node><Image color="#800000"/></Node>)", 128},
        {R"(<Node><CanvasGroup alpha="0.5"/><Node><CanvasGroup alpha="0.5"/><Image color="red"/></Node></Node>)", 64},
        {R"(<Node><Image/><Gradient start="red" end="black"/></Node>)", 127},
        {R"(<Node><Image color="red" fillAmount="0.4" radius="20"/></Node>)", 0},
        {R"(<Node><Image color="red" fillAmount="0.6" radius="20"/></Node>)", 255},
        {R"(<Node anchor="top" size="500"><Mask/><Node size="4000"><Image color="red"/></Node></Node>)", 0},
        {R"(<Node><Image color="red" pierced="true"/></Node><Node size="200"><Cutout/></Node>)", 0},
        {R"(<Node><Image color="red" pierced="true"/></Node><Node size="200" at="300,0"><Cutout/></Node>)", 255},
        {R"(<Node at="0,500" size="1"><Node position="0,-500" scale="400"><SpriteRenderer sprite="Art/Icons/star"/></Node></Node>)",
         255},
    };
    for (const auto& [nodes, red] : cases) {
        Node& canvas = Show(Format(R"(<Node><Image color="black"/></Node>{0})", nodes));
        EXPECT_NEAR(RedAt(), red, 2) << nodes;
        // Without this the canvas of one case would still be there when the next is measured.
        canvas.Destroy();
    }
}

TEST_F(CanvasDrawingTest, AControlLooksPressedOrDisabledAndALostPictureLeavesNothing) {
    Show(R"(<Node><Image color="black"/></Node>
            <Node name="Go" size="600"><Button/><Image sprite="Art/Icons/star" color="red"/></Node>)");
    // Finger positions are in screen pixels, not units, so this is the centre of the small screen.
    Send(FingerEvent{FingerPhase::Down, {54, 96}});
    // A held button darkens its image from 255 to about 209, and lifting the finger restores the
    // full colour.
    EXPECT_NEAR(RedAt(), 209, 2);
    Send(FingerEvent{FingerPhase::Up, {54, 96}});
    EXPECT_EQ(RedAt(), 255);

    On<Button>("Go").SetInteractable(false);
    EXPECT_LT(RedAt(), 128);
    // The image keeps its red colour but must paint nothing, rather than a plain red square, once
    // its picture is gone.
    On<Image>("Go").SetSprite(nullptr);
    EXPECT_EQ(RedAt(), 0);
}

TEST_F(CanvasDrawingTest, AnImageBlursWhatIsBehindItUntilItsMaterialIsCleared) {
    // The red strip is 520 wide against a half screen of 540, so it ends 20 units, or two pixels,
    // right of the centre. Red can reach the centre only through the blur, since the backdrop's
    // own colour is fully transparent.
    Show(R"(<Node><Image color="black"/></Node>
            <Node anchor="right-stretch" width="520"><Image color="red"/></Node>
            <Node name="Backdrop"><Image color="#0000" blur="6"/></Node>)");
    EXPECT_GT(RedAt(), 40);
    On<Image>("Backdrop").ClearMaterial();
    EXPECT_EQ(RedAt(), 0);
}

TEST_F(CanvasDrawingTest, ALabelRevealsByCodePoint) {
    // The escaped tags become bold markup in the text. They do not count as code points, and each
    // ë counts once although it takes two bytes in UTF-8, which gives 4.
    Show(R"(<Node><Image color="black"/></Node><Node name="Line"><Label size="300">&lt;b>ëë&lt;/b>ëë</Label></Node>)");
    auto& label = On<Label>("Line");
    EXPECT_EQ(label.CodePointCount(), 4);
    const int whole = TotalRed();
    label.SetRevealed(2);
    // Two of four letters are about half of the red, but the bold pair is heavier than the plain
    // one, so the bounds are loose.
    EXPECT_THAT(TotalRed(), testing::AllOf(testing::Gt(whole / 3), testing::Lt(whole * 3 / 4)));
    label.SetRevealed(0);
    EXPECT_EQ(TotalRed(), 0);
}

TEST_F(CanvasDrawingTest, AStillScreenIsNotPresentedAgain) {
    Display->SetWatched(true);
    Show(R"(<Use template="UI/Kit/List"><Use template="UI/Kit/Button" slot="Content" text="Go"/></Use>)");
    // Thirty frames with nothing changing may present only the first picture. The new text then
    // adds exactly one more.
    RunFrames(30);
    EXPECT_EQ(Display->PresentedFrames(), 1);
    On<Label>("Text").SetText("Stop");
    RunFrames(30);
    EXPECT_EQ(Display->PresentedFrames(), 2);
}

/// A map covers the screen, and its file is big enough to go to the workers.
TEST_F(CanvasDrawingTest, ARehearsedScreenIsMadeOffTheScreenWhileTheOneBeforeStaysLiveAndThenShowsWhole) {
    Display->SetWatched(true);
    Show(R"(<Node><Image color="black"/></Node>)");
    // The second map is shown without a rehearsal, as the counterpart that proves the measurements
    // can tell the difference. It is another map, so that it cannot profit from the work done for
    // the first.
    const std::pair<std::string_view, bool> cases[] = {{"Art/Maps/Borough1_Area 1", true},
                                                       {"Art/Maps/Borough1_Area 2", false}};
    for (const auto& [map, isRehearsed] : cases) {
        Node& next =
            Show(Format(R"(<Node name="Next" active="false"><Image sprite="{0}" color="red"/><Button/></Node>)", map));
        int clicks = 0;
        const auto clicked = On<Button>("Next").Clicked.Subscribe([&] { ++clicks; });
        // Has to be read before the node is activated, since the hold being measured may begin
        // with it.
        const int holdBefore = GetRenderer().LongestHold();
        Find("Next").SetActive(true);
        const Task<> shown = isRehearsed ? Rehearse(&GetRenderer(), {&Find("Next")}) : Task<>();
        RunFrames();
        if (isRehearsed) {
            EXPECT_EQ(RedAt(), 0) << "shown before it was made";
            Tap("Next");
            EXPECT_EQ(clicks, 0) << "touched while off the screen";
        }
        // As slow as a screen's frames, or the rehearsal would give up before the workers are done.
        RunUntil([&] { return shown.IsCompleted(); }, std::chrono::milliseconds(16));
        EXPECT_FALSE(Find("Next").PeekComponent<Rehearsal>()) << map;
        // Read only once the rehearsal has ended, so that the check covers the frames in which the
        // new screen is visible.
        const int incompleteBefore = GetRenderer().IncompleteFramesShown();
        RunFrames();
        EXPECT_EQ(GetRenderer().IncompleteFramesShown(), incompleteBefore) << map;
        // Making the map in full view lengthens the longest hold, while a rehearsal must leave it
        // as it was.
        EXPECT_EQ(GetRenderer().LongestHold() > holdBefore, !isRehearsed) << map;
        EXPECT_GT(RedAt(), 0) << map;
        next.Destroy();
    }
}

TEST_F(CanvasDrawingTest, AScreenThatWaitsAFrameStaysOffTheScreenAFrameLonger) {
    Display->SetWatched(true);
    Show(R"(<Node><Image color="black"/></Node>)");
    const auto framesOffTheScreen = [&](bool waitsAFrame) {
        Node& next = Show(R"(<Node name="Next" active="false"><Image color="red"/></Node>)");
        Find("Next").SetActive(true);
        const Task<> shown = Rehearse(&GetRenderer(), {&Find("Next")}, 1, waitsAFrame);
        int frames = 0;
        // The limit of 10 keeps a rehearsal that never ends from hanging the test; the check for
        // red after the loop then fails instead.
        for (; Rehearsal::IsOffStage(Find("Next")) && frames < 10; ++frames) {
            EXPECT_EQ(RedAt(), 0) << "shown while off the screen";
            RunFrames();
        }
        EXPECT_GT(RedAt(), 0);
        Await(shown);
        next.Destroy();
        return frames;
    };
    const int atOnce = framesOffTheScreen(false);
    const int waiting = framesOffTheScreen(true);
    // Only the difference is fixed, so the test does not depend on how many frames a plain
    // rehearsal takes.
    EXPECT_EQ(waiting, atOnce + 1);
}

/// A map's file is big enough to go to the workers at any size.
TEST_F(CanvasDrawingTest, APartThatComesIntoViewShowsOnceWholeUnlessItWouldLeaveTheScreenBare) {
    Display->SetWatched(true);
    Show(R"(<Node><Image color="black"/></Node><Node name="Clock"><Label>1</Label></Node>)");
    // The small part can be left out while the rest of the screen goes on. The second has no size
    // and covers the whole screen, so leaving it out would show a bare screen, and the picture
    // before it is held instead.
    const struct {
        std::string_view Map;
        std::string_view Size;
        bool IsLeftOut;
    } cases[] = {{"Art/Maps/Borough1_Area 1", R"(anchor="center" size="400")", true},
                 {"Art/Maps/Borough1_Area 2", "", false}};
    for (const auto& [map, size, isLeftOut] : cases) {
        Node& part =
            Show(Format(R"(<Node name="Part" active="false" {1}><Image sprite="{0}" color="red"/></Node>)", map, size));
        RunFrames();
        const int holdBefore = GetRenderer().LongestHold();
        const int incompleteBefore = GetRenderer().IncompleteFramesShown();
        // Reads the picture last presented to the display, because a held screen differs from what
        // the canvas would now draw.
        const auto presentedRed = [&] { return Display->Capture(Display->Presented()).At(54, 96).R; };
        Find("Part").SetActive(true);
        const int presentedBefore = Display->PresentedFrames();
        for (int tick = 2; tick < 4; ++tick) {
            // Gives the rest of the screen something new to present in each round. The clock goes
            // 1, 2, 3 and in the next case 2, 3, so no text repeats the one before it.
            On<Label>("Clock").SetText(std::to_string(tick));
            RunFrames();
            EXPECT_EQ(presentedRed(), 0) << map;
            // A part left out must not take touches either, whereas one the screen is being held
            // for already does.
            EXPECT_EQ(Input().HitTest({54, 96}) == &Find("Part"), !isLeftOut) << "touched unseen: " << map;
        }
        // Two clock changes make two presented frames when the part is left out, and none while
        // the screen is held.
        EXPECT_EQ(Display->PresentedFrames() - presentedBefore, isLeftOut ? 2 : 0) << "the rest went on: " << map;
        RunUntil([&] { return presentedRed() > 0; }, std::chrono::milliseconds(16));
        EXPECT_GT(presentedRed(), 0) << map;
        EXPECT_EQ(GetRenderer().IncompleteFramesShown(), incompleteBefore) << map;
        EXPECT_EQ(GetRenderer().LongestHold() > holdBefore, !isLeftOut) << map;
        part.Destroy();
    }
}

TEST_F(CanvasDrawingTest, AModelOnTheCanvasLeavesOutWhatIsRehearsedOfItAndDrawsTheRest) {
    // A garment being tried on, drawn by the model itself or by a group within it.
    const std::string_view models[] = {
        R"(<Node name="Model" scale="400">{0}</Node>)",
        R"(<Node name="Model" scale="400"><SortingGroup/><Node name="Joint">{0}</Node></Node>)",
    };
    const auto square = [](std::string_view name, std::string_view x) {
        // With the model scaled by 400, a square at x 1 is centred 400 units right of the middle
        // and spans 200 to 600, so the points 400 and -400 each fall inside one square.
        return Format(
            R"(<Node name="{0}" position="{1},0"><SpriteRenderer sprite="Render/Square" size="1,1" color="#F00"/></Node>)",
            name, x);
    };
    const std::string pieces = square("Old", "-1") + square("New", "1");
    for (const std::string_view model : models) {
        Node& canvas =
            Show(Format(R"(<Node><Image color="black"/></Node><Node size="1">{0}</Node>)", Format(model, pieces)));
        EXPECT_EQ(RedAt({400, 0}), 255) << model;
        // Adding the component by hand marks only this piece as rehearsed, so the other piece of
        // the same model must still be drawn.
        Find("New").AddComponent<Rehearsal>(&GetRenderer(), 1);
        EXPECT_EQ(RedAt({-400, 0}), 255) << model;
        EXPECT_EQ(RedAt({400, 0}), 0) << model;
        canvas.Destroy();
    }
}

TEST_F(CanvasDrawingTest, NothingIsRehearsedWhileNothingWatchesTheScreen) {
    Show(R"(<Node name="Next"><Image color="red"/></Node>)");
    // The display was not marked as watched here, so the task comes back already completed and the
    // node gets no Rehearsal component.
    EXPECT_TRUE(Rehearse(&GetRenderer(), {&Find("Next")}).IsCompleted());
    EXPECT_FALSE(Find("Next").PeekComponent<Rehearsal>());
}

} // namespace
} // namespace Platform
