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
        const glm::ivec2 pixel = Vector2{54, 96} + Vector2{point.x, -point.y} / 10.0F;
        return GetRenderer().Screenshot().At(pixel.x, pixel.y).R;
    }

    int TotalRed() {
        int total = 0;
        for (const Pixel pixel : GetRenderer().Screenshot().Pixels) {
            total += pixel.R;
        }
        return total;
    }
};

TEST_F(CanvasDrawingTest, ShowsWhatItsWidgetsAskFor) {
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
        canvas.Destroy();
    }
}

TEST_F(CanvasDrawingTest, AControlLooksPressedOrDisabledAndALostPictureLeavesNothing) {
    Show(R"(<Node><Image color="black"/></Node>
            <Node name="Go" size="600"><Button/><Image sprite="Art/Icons/star" color="red"/></Node>)");
    Send(FingerEvent{FingerPhase::Down, {54, 96}});
    EXPECT_NEAR(RedAt(), 209, 2);
    Send(FingerEvent{FingerPhase::Up, {54, 96}});
    EXPECT_EQ(RedAt(), 255);

    On<Button>("Go").SetInteractable(false);
    EXPECT_LT(RedAt(), 128);
    On<Image>("Go").SetSprite(nullptr);
    EXPECT_EQ(RedAt(), 0);
}

TEST_F(CanvasDrawingTest, AnImageBlursWhatIsBehindItUntilItsMaterialIsCleared) {
    Show(R"(<Node><Image color="black"/></Node>
            <Node anchor="right-stretch" width="520"><Image color="red"/></Node>
            <Node name="Backdrop"><Image color="#0000" blur="6"/></Node>)");
    EXPECT_GT(RedAt(), 40);
    On<Image>("Backdrop").ClearMaterial();
    EXPECT_EQ(RedAt(), 0);
}

TEST_F(CanvasDrawingTest, ALabelRevealsByCodePoint) {
    Show(R"(<Node><Image color="black"/></Node><Node name="Line"><Label size="300">&lt;b>ëë&lt;/b>ëë</Label></Node>)");
    auto& label = On<Label>("Line");
    EXPECT_EQ(label.CodePointCount(), 4);
    const int whole = TotalRed();
    label.SetRevealed(2);
    EXPECT_THAT(TotalRed(), testing::AllOf(testing::Gt(whole / 3), testing::Lt(whole * 3 / 4)));
    label.SetRevealed(0);
    EXPECT_EQ(TotalRed(), 0);
}

TEST_F(CanvasDrawingTest, AStillScreenIsNotPresentedAgain) {
    Display->SetWatched(true);
    Show(R"(<Use template="UI/Kit/List"><Use template="UI/Kit/Button" slot="Content" text="Go"/></Use>)");
    RunFrames(30);
    EXPECT_EQ(Display->PresentedFrames(), 1);
    On<Label>("Text").SetText("Stop");
    RunFrames(30);
    EXPECT_EQ(Display->PresentedFrames(), 2);
}

} // namespace
} // namespace Platform
