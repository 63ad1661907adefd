/*
 * Checks where touches go and what the things they reach hear about them. HitAt asks for the
 * target under a point directly, while Tap, Drag and Send play whole gestures whose effects show
 * in a PointerLog, a button's clicks or the finger signals. The last tests cover the reader, which
 * lists the texts and targets a player could see and finds them by name or text.
 */
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/graphics/Image.h"
#include "support/platform/WidgetTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 Middle{540, 960};

// Writes down the pointer events its node receives, in order, as words. Take hands them over and
// empties the log, so each check sees only what happened since the last one.
class PointerLog final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IPointerExitHandler {
public:
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { _heard += "exit "; }

    std::string Take() { return std::string(Trim(std::exchange(_heard, ""))); }

private:
    std::string _heard;
};

// Accepts only points at or right of the middle, so everything below it in its canvas is out of
// reach on the left half.
class LeftHalfVeto final : public Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 point, const Camera*) const override { return point.x >= Middle.x; }
};

class InputTest : public Testing::WidgetTest {
protected:
    // The components have to be registered before markup that names them is instantiated.
    InputTest() { Types().Add<PointerLog, LeftHalfVeto>(); }

    std::string HitAt(Vector2 point) {
        const Node* hit = Input().HitTest(point);
        // Gives a miss a name too, so that it can be compared like a hit.
        return hit ? hit->Name() : "nothing";
    }
};

TEST_F(InputTest, ATouchGoesToTheFrontmostThingThatTakesIt) {
    // What counts is not whether a thing can be seen: a clear colour or a group at alpha 0 still
    // takes the touch. A mask cuts off touches outside it, while plain overflow keeps them. The
    // turned node is 20 wide at x 150 and would miss the middle, but on its side it reaches from
    // -50 to 350.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Node name="Front"><Image color="#0000"/></Node>)", "Front"},
        {R"(<Node name="Front"><CanvasGroup alpha="0"/><Image/></Node>)", "Front"},
        {R"(<Node><Image raycastTarget="false"/><Label>Text</Label></Node>)", "Back"},
        {R"(<Node><Image enabled="false"/></Node><Node active="false"><Image/></Node>)", "Back"},
        {R"(<Node><CanvasGroup blocksRaycasts="false"/><Node><Image/></Node></Node>)", "Back"},
        {R"(<Node anchor="top" size="100"><Mask/><Node size="4000"><Image/></Node></Node>)", "Back"},
        {R"(<Node anchor="top" size="100"><Node name="Overflow" size="4000"><Image/></Node></Node>)", "Overflow"},
        {R"(<Node scale="0"><Image/></Node>)", "Back"},
        {R"(<Node name="Turned" size="20,400" at="150,0" angle="90"><Image/></Node>)", "Turned"},
    };
    for (const auto& [front, expected] : cases) {
        Node& canvas = Show(Format(R"(<Node name="Back"><Image/></Node>{0})", front));
        EXPECT_EQ(HitAt(Middle), expected) << front;
        canvas.Destroy();
    }
}

TEST_F(InputTest, AVetoedTouchFallsThroughCanvasesToTheWorld) {
    Instantiate(R"(<Node><Canvas order="5"/><LeftHalfVeto/><Node name="Dim" height="400"><Image/></Node></Node>)");
    Instantiate(
        R"(<Node><Camera/><Node name="Statue" position="-3,0"><PointerLog/><TouchArea size="2,2"/></Node></Node>)");
    Show(R"(<Node name="Panel" size="300"><Image/></Node>)");
    // The front canvas takes this point because it lies in the right half. At 500 its veto applies
    // and the touch falls to the panel, which spans 390 to 690; at 100 the panel is missed as
    // well.
    EXPECT_EQ(HitAt({600, 960}), "Dim");
    EXPECT_EQ(HitAt({500, 960}), "Panel");
    EXPECT_EQ(HitAt({100, 960}), "nothing");

    // The statue stands left of the middle, so the tap has to pass the vetoed canvas in front to
    // reach it.
    Tap(Reader().FindTarget("Statue").value().Center);
    EXPECT_EQ(On<PointerLog>("Statue").Take(), "down up click exit");
}

TEST_F(InputTest, AnImageCanLetTouchesThroughItsClearParts) {
    Show(R"(<Node name="Star" size="400"><Image sprite="Art/Icons/star"/></Node>)");
    // A point close to the upper left corner of the square, where the star's picture is clear.
    const Vector2 corner = BoundsOf("Star").At({0.05F, 0.95F});
    EXPECT_EQ(HitAt(corner), "Star");
    On<Image>("Star").SetAlphaHitTestMinimumThreshold(0.5F);
    EXPECT_EQ(HitAt(corner), "nothing");
    EXPECT_EQ(HitAt(Middle), "Star");
}

TEST_F(InputTest, OnlyAPressThatEndsWhereItBeganIsAClick) {
    // The log sits on the parent while the image that is hit is its child, so events must travel
    // up to the nearest handler.
    Show(R"(<Node name="Card" size="800,200"><PointerLog/><Node><Image/></Node></Node>)");
    auto& log = On<PointerLog>("Card");
    Tap(Middle);
    EXPECT_EQ(log.Take(), "down up click exit");

    // The card reaches up to 1060, so a finger at 1070 has just left it. The exit comes at once,
    // and lifting the finger later gives an up but no click.
    Drag(Middle, {540, 1070});
    EXPECT_EQ(log.Take(), "down exit");
    Send(FingerEvent{FingerPhase::Up, {540, 1070}});
    EXPECT_EQ(log.Take(), "up");

    Send(FingerEvent{FingerPhase::Down, Middle, 1});
    Send(FingerEvent{FingerPhase::Down, Middle, 2});
    // The pause ends the press with an up and an exit but no click, so the real lift that follows
    // finds nothing to release.
    Send(PauseEvent{});
    Send(FingerEvent{FingerPhase::Up, Middle, 1});
    EXPECT_EQ(log.Take(), "down up exit") << "a second finger presses nothing, and a pause cancels";
}

TEST_F(InputTest, AQuickStrokeIsASwipeAndNoClick) {
    Show(R"(<Node name="Card"><PointerLog/><Image/></Node>)");
    std::vector<float> swipes;
    float travelled = 0;
    const auto swiped = Input().FingerSwiped.Subscribe(
        [&](const Finger& finger) { swipes.push_back(std::round(finger.SwipeScaledDelta.x)); });
    const auto updated =
        Input().FingerUpdated.Subscribe([&](const Finger& finger) { travelled += finger.ScaledDelta.x; });

    // The 540 pixels to the left come out as -200 in scaled units, and the deltas of the separate
    // updates must add up to the same distance.
    Drag({810, 960}, {270, 960});
    Send(FingerEvent{FingerPhase::Up, {270, 960}});
    EXPECT_THAT(swipes, ElementsAre(-200));
    EXPECT_NEAR(travelled, -200, 0.5F);
    // The finger never left the card, so it is the swipe alone that keeps this from being a click.
    EXPECT_EQ(On<PointerLog>("Card").Take(), "down up exit");

    Drag({810, 960}, {270, 960});
    // The path is the same, but resting before the lift makes the stroke too slow to count.
    RunSeconds(1);
    Send(FingerEvent{FingerPhase::Up, {270, 960}});
    EXPECT_EQ(swipes.size(), 1U) << "too slow";
}

TEST_F(InputTest, AButtonAnswersOnlyWhileItIsUsableAndUncovered) {
    Show(R"(<Node name="Group"><CanvasGroup/><Node name="Go" size="300"><Button/></Node></Node>
            <Node name="Cover" active="false"><Image/></Node>)");
    int clicks = 0;
    const auto clicked = On<Button>("Go").Clicked.Subscribe([&] { ++clicks; });
    Tap("Go");
    Send(KeyEvent{Key::Enter});
    // The tap and the Enter key count as one click each.
    EXPECT_EQ(clicks, 2);

    // A covered button must ignore the key as well as the finger, and the reader must not offer
    // it.
    Find("Cover").SetActive(true);
    Send(KeyEvent{Key::Enter});
    Tap("Go");
    EXPECT_THAT(Reader().Targets(), IsEmpty());
    Find("Cover").SetActive(false);

    On<CanvasGroup>("Group").SetInteractable(false);
    Tap("Go");
    // A button that its group has disabled is still listed, but marked as not enabled.
    EXPECT_FALSE(Reader().FindTarget("Go").value().IsEnabled);
    On<CanvasGroup>("Group").SetInteractable(true);
    On<Button>("Go").SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, AHandlerMayFailOrDestroyItsOwnScreen) {
    Node& canvas = Show(R"(<Node name="Close" size="300"><Button/></Node>)");
    auto failing = On<Button>("Close").Clicked.Subscribe([] { throw InvalidOperationError("Out of order"); });
    Tap(Middle);
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(testing::HasSubstr("Out of order")));
    // The exception is caught and logged, and the button must still be released, or it would look
    // held from then on.
    EXPECT_FALSE(On<Button>("Close").IsPressed());

    // The canvas goes while its own button is still being handled. The second tap then lands on an
    // empty stage and must do no harm.
    failing = On<Button>("Close").Clicked.Subscribe([&] { canvas.DestroyImmediate(); });
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(Stage().ChildCount(), 0);
}

TEST_F(InputTest, TheReaderTellsOnlyWhatShows) {
    Show(R"(<Node><CanvasGroup alpha="0"/><Label>Faded</Label></Node>
            <Node at="0,3000"><Label>Off the screen</Label></Node>
            <Use template="UI/Kit/List" height="200" spacing="100">
              <Use template="UI/Kit/Button" name="First" slot="Content" text="&lt;b>Go&lt;/b> on"/>
              <Use template="UI/Kit/Button" name="Second" slot="Content" text="Scrolled away"/>
            </Use>)");
    // The bold tags are not part of what a player reads, and the second button lies below the 200
    // units the list shows.
    EXPECT_THAT(Reader().Texts(), ElementsAre("Go on"));
    EXPECT_THAT(Reader().Targets(), ElementsAre(testing::Field(&TouchTarget::Name, "First")));
    EXPECT_EQ(Reader().FindTarget("Go on").value().Center, BoundsOf("First").Center());
    EXPECT_FALSE(Reader().Locate("Second"));
}

TEST_F(InputTest, TheReaderFindsTheButtonOfOneCardAmongSeveral) {
    Show(R"(<Use template="UI/Kit/List" height="1800" spacing="20">
              <Node name="Card" slot="Content" size="900,300">
                <Node name="Title" at="0,100"><Label>Courier Run</Label></Node>
                <Use template="UI/Kit/Button" name="Play" at="0,-60" text="Play"/>
              </Node>
              <Node name="Card" slot="Content" size="900,300">
                <Node name="Title" at="0,100"><Label>Morning Shift</Label></Node>
                <Use template="UI/Kit/Button" name="Play" at="0,-60" text="Play"/>
              </Node>
            </Use>)");
    // Compares heights only, which is enough to tell the cards apart because the list stacks them.
    const auto play = [&](std::string_view card) { return Reader().FindTarget(card).value().Center.y; };
    // Both cards hold a Play button, and the bare name gives the first. A text before the > picks
    // the card that contains it, and part of a title such as Morning will do.
    EXPECT_EQ(play("Play"), play("Courier Run > Play"));
    EXPECT_NE(play("Morning Shift > Play"), play("Courier Run > Play"));
    EXPECT_EQ(play("Morning > Play"), play("Morning Shift > Play"));
    EXPECT_FALSE(Reader().FindTarget("Evening Glam > Play"));
}

} // namespace
} // namespace Platform
