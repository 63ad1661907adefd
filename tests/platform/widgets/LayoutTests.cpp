/*
 * Checks the rectangles that anchors, margins, layout groups and fitters give to nodes described
 * in markup, and how they move when code changes them. BoundsOf reports where a node ends up on
 * the screen, measured from the lower left corner with y growing upwards. Several tests change a
 * node and read its bounds straight away, so layout has to be brought up to date by the reading
 * and not only by the next frame.
 */
#include "platform/widgets/Canvas.h"
#include "platform/widgets/graphics/Label.h"
#include "platform/widgets/layout/LayoutElement.h"
#include "support/platform/WidgetTest.h"

namespace Platform {

// GoogleTest finds this by looking in the namespace of the printed type, so it must stay outside
// the unnamed namespace below. Failed comparisons then show the rectangle in readable form.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << Format("({0}, {1}) {2} x {3}", rect.X, rect.Y, rect.Width, rect.Height);
}

namespace {

class LayoutTest : public Testing::WidgetTest {};

TEST_F(LayoutTest, PlacesANodeByItsAttributes) {
    // Four margins run left, top, right, bottom: 10,20,30,40 leaves 1080 - 10 - 30 = 1040 wide and
    // 1920 - 20 - 40 = 1860 high, starting at 10, 40. Two stand for horizontal and vertical, one
    // for every side. With anchors from 0.5,0 to 1,0.25 the area is 540 by 480 before its margin
    // of 10. A pivot of 0.5 centres the box on the top edge, at 1920 - 50 = 1870. A maximum width
    // of 600 keeps the box centred, at 240.
    const std::pair<std::string_view, Rect> cases[] = {
        {R"(margin="10,20,30,40")", {10, 40, 1040, 1860}},
        {R"(size="200,100")", {440, 910, 200, 100}},
        {R"(height="100" at="0,-60")", {0, 850, 1080, 100}},
        {R"(anchor="top-right" size="200,100" margin="40")", {840, 1780, 200, 100}},
        {R"(anchor="bottom-stretch" height="100" margin="30,50")", {30, 50, 1020, 100}},
        {R"(anchor="left-stretch" size="0,132" width="80" margin="0,20,0,100")", {0, 100, 80, 1800}},
        {R"(anchorMin="0.5,0" anchorMax="1,0.25" margin="10")", {550, 10, 520, 460}},
        {R"(anchor="top" size="200,100" pivot="0.5")", {440, 1870, 200, 100}},
        {R"(size="200,100" position="-100,60")", {340, 970, 200, 100}},
        {R"(margin="20" maxWidth="600")", {240, 20, 600, 1880}},
    };
    for (const auto& [attributes, expected] : cases) {
        Node& canvas = Show(Format(R"(<Node><Node name="Box" {0}/></Node>)", attributes));
        EXPECT_EQ(BoundsOf("Box"), expected) << attributes;
        canvas.Destroy();
    }
    // An unknown anchor name and a margin of three numbers are errors in the markup, not something
    // to fall back from.
    EXPECT_THROW(Show(R"(<Node anchor="middle-top"/>)"), AssetError);
    EXPECT_THROW(Show(R"(<Node margin="1,2,3"/>)"), AssetError);
}

TEST_F(LayoutTest, TheCanvasHoldsTheWholeDesignOnEveryScreen) {
    Show(R"(<Node name="Bar" anchor="bottom-stretch" height="240"/>)");
    // The scale is the smaller of the two ratios to the design of 1080 by 1920. For 768 by 1024
    // these are 0.711 and 0.533, so the canvas becomes 1440 by 1920 units and the bar of 240 units
    // is 128 pixels high.
    const std::pair<glm::ivec2, Vector2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{1080, 2340}, {1080, 2340}}, {{768, 1024}, {1440, 1920}}};
    for (const auto& [screen, units] : cases) {
        Display->SetMetrics({.Size = screen});
        EXPECT_EQ(glm::round(On<RectTransform>("Canvas").Size()), units);
        EXPECT_EQ(BoundsOf("Bar").Size(), glm::round(Vector2{screen.x, 240 * On<Canvas>("Canvas").ScaleFactor()}));
    }
}

TEST_F(LayoutTest, CodeMovesARectangleByAnchoredPositionOffsetsOrNodePosition) {
    Show(R"(<Node name="Box" anchor="top-left" size="200,100" margin="10"/>)");
    auto& box = On<RectTransform>("Box");
    // The pivot follows the anchor into the top left corner, so the position is that corner's
    // distance from the parent's, with down as negative.
    EXPECT_EQ(box.AnchoredPosition(), Vector2(10, -10));

    box.SetAnchoredPosition({50, -20});
    // Node positions start from the centre of the canvas instead: -540 + 50 = -490 and 960 - 20 =
    // 940.
    EXPECT_EQ(Vector2(Find("Box").LocalPosition()), Vector2(-490, 940));

    Find("Box").SetPosition({0, 0, 0});
    EXPECT_EQ(box.AnchoredPosition(), Vector2(540, -960));
    // Moves only the upper right corner, to 840, 1020 measured from the bottom left. The opposite
    // corner stays at 540, 860, so the box grows to 300 by 160.
    box.SetOffsetMax({840, -900});
    EXPECT_EQ(BoundsOf("Box"), (Rect{540, 860, 300, 160}));

    // The right edge goes to 1080 - 30 = 1050 and the left to 650, while the vertical extent stays
    // untouched.
    box.SetInsetAndSizeFromParentEdge(RectEdge::Right, 30, 400);
    EXPECT_EQ(BoundsOf("Box"), (Rect{650, 860, 400, 160}));

    Find("Canvas").InstantiateChild(Find("Box")).SetName("Copy");
    EXPECT_EQ(BoundsOf("Copy"), BoundsOf("Box"));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsWhatDoesNotShow) {
    Show(R"(<Node anchor="bottom-stretch" height="200">
              <HorizontalLayoutGroup padding="20" spacing="10"/>
              <Node name="Fixed" size="120,100"/>
              <Node name="Hidden" size="290" active="false"/>
              <Node name="Empty"><Label/></Node>
              <Node name="Badge" ignoreLayout="true" anchor="top-right" size="40"/>
              <Node name="One" grow="1"/>
              <Node name="Two" grow="2" anchor="top" height="60"/>
            </Node>)");
    EXPECT_EQ(BoundsOf("Fixed"), (Rect{20, 50, 120, 100}));
    // The padding, the fixed 120 and two gaps of 10 leave 900 of the 1080, shared one to two as
    // 300 and 600. The inactive node, the label without text and the badge take neither room nor a
    // gap.
    EXPECT_EQ(BoundsOf("One"), (Rect{150, 20, 300, 160}));
    EXPECT_EQ(BoundsOf("Two"), (Rect{460, 120, 600, 60}));
    // The badge ignores the row and is placed by its own anchor, right in the corner and without
    // padding.
    EXPECT_EQ(BoundsOf("Badge"), (Rect{1040, 160, 40, 40}));

    Find("Hidden").SetActive(true);
    // The shown node takes 290 and a gap of 10, so 600 is left to share and the first part shrinks
    // to 200.
    EXPECT_EQ(BoundsOf("One"), (Rect{450, 20, 200, 160}));
}

TEST_F(LayoutTest, AColumnFollowsItsTextAndItsChildrenUpToItsLimit) {
    Show(R"(<Node name="Column" anchor="top" width="400" maxHeight="600">
              <VerticalLayoutGroup padding="10" spacing="20"/>
              <Node name="Text"><Label>Short</Label></Node>
              <Node name="Rest" grow="1"><Node name="Inner" height="100"/></Node>
              <Node name="Last" anchor="right" size="80,50"/>
            </Node>)");
    const float line = BoundsOf("Text").Height;
    // The 210 are two paddings of 10, two gaps of 20, the inner 100 and the last 50.
    EXPECT_EQ(BoundsOf("Column").Height, line + 210);
    EXPECT_EQ(BoundsOf("Last").Max().x, 730);

    On<Label>("Text").SetText("A text that is much too long for one line of this column");
    EXPECT_GT(BoundsOf("Text").Height, 2 * line);
    EXPECT_EQ(BoundsOf("Column").Height, BoundsOf("Text").Height + 210);

    On<RectTransform>("Inner").SetSizeWithCurrentAnchors(Vertical, 2000);
    EXPECT_EQ(BoundsOf("Column").Height, 600);
    // The column is held at 600 and so reaches down to 1320. The growing child has to give up the
    // excess, so that the last one still sits on the padding at 1330.
    EXPECT_EQ(BoundsOf("Last").Y, 1330);

    Find("Last").SetSiblingIndex(0);
    // Order among siblings decides the place, so the moved node now touches the upper padding at
    // 1920 - 10.
    EXPECT_EQ(BoundsOf("Last").Max().y, 1910);
    Find("Rest").Destroy();
    // With that child gone, one gap and its 100 go too: 20 + 20 + 50 = 90.
    EXPECT_EQ(BoundsOf("Column").Height, BoundsOf("Text").Height + 90);
}

TEST_F(LayoutTest, AGridWrapsByColumnsByCellsOrLikeWords) {
    // Two columns are (600 - 20) / 2 = 290 wide, and the third item starts below the taller
    // neighbour of 120 and a gap. Cells of 180 fit three to a row, which puts the third at 400.
    // Without either, 200 + 20 + 200 + 20 + 300 exceeds 600, so the third wraps like a word and is
    // centred at 150.
    const std::pair<std::string_view, Rect> cases[] = {{R"(columns="2")", {0, 1700, 290, 80}},
                                                       {R"(cellSize="180,50")", {400, 1870, 180, 50}},
                                                       {R"(align="top")", {150, 1700, 300, 80}}};
    for (const auto& [attributes, third] : cases) {
        Node& canvas = Show(Format(R"(<Node anchor="top-left" width="600"><GridLayoutGroup spacing="20" {0}/>
                                        <Node size="200,100"/><Node size="200,120"/><Node name="Third" size="300,80"/>
                                      </Node>)",
                                   attributes));
        EXPECT_EQ(BoundsOf("Third"), third) << attributes;
        canvas.Destroy();
    }
}

TEST_F(LayoutTest, PicturesKeepTheirProportionsAndAFitterOverridesASize) {
    Show(R"(<Node name="Picture" anchor="top" width="300"><Image sprite="Art/Icons/star"/></Node>
            <Node name="Fitted" size="300,900"><ContentSizeFitter/><Node height="70" margin="5"/></Node>
            <Node name="Item" height="140" active="false"><LayoutElement/></Node>)");
    EXPECT_EQ(BoundsOf("Picture").Size(), Vector2(300));
    // The fitter replaces the given height of 900 with the child's 70 and its margins of 5 above
    // and below, and leaves the width alone.
    EXPECT_EQ(BoundsOf("Fitted").Size(), Vector2(300, 80));
    // The node is inactive, yet its sizes must still be readable.
    EXPECT_EQ(On<LayoutElement>("Item").PreferredHeight(), 140);
    EXPECT_EQ(On<RectTransform>("Item").Size(), Vector2(1080, 140));
}

/// Notes where its node is when it starts.
class Surveyor final : public Component {
public:
    Vector2 ParentSize{};
    Vector3 Position{};

private:
    // Reads the values inside the start itself, because a check made afterwards could not tell
    // whether they were ready by then.
    void OnStart() override {
        Position = GetNode().Position();
        ParentSize = RectTransform::Of(*GetNode().Parent()).LaidOutRect().Size();
    }
};

TEST_F(LayoutTest, SizesAndPositionsAreValidWhenChildrenStart) {
    Types().Add<Surveyor>();
    Show(R"(<Node margin="40"><Node name="Child" anchor="top" size="10"><Surveyor/></Node></Node>)");
    // The margin of 40 leaves the parent 1000 by 1840. Its top edge is 960 - 40 = 920 above the
    // centre, and the child's pivot lies on it.
    EXPECT_EQ(On<Surveyor>("Child").ParentSize, Vector2(1000, 1840));
    EXPECT_EQ(On<Surveyor>("Child").Position, Vector3(0, 920, 0));
}

} // namespace
} // namespace Platform
