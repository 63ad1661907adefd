/*
 * Drives the controls with simulated fingers, keys, wheel and typed text, then checks their
 * values, their layout and exactly which changes they announce. Heard collects what a signal
 * raises from the moment it is called, so a test calls it after the setup whose signals it wants
 * to ignore. ShowList and Scrolled serve the scrolling tests, where Drag leaves the finger down
 * and a separate event lifts it. Positions are in units of the 1080 by 1920 screen with y growing
 * upwards.
 */
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Scrollbar.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "support/platform/WidgetTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class ControlTest : public Testing::WidgetTest {
protected:
    /// What the signal raises from now on.
    template <class T>
    auto& Heard(Signal<T>& signal) {
        // The listener shares ownership of the vector, and after the return its copy is the only
        // one left. The reference handed back is therefore valid only as long as the signal keeps
        // that listener.
        const auto values = std::make_shared<std::vector<std::remove_cvref_t<T>>>();
        signal.Listen(&Stage(), [values](T value) { values->push_back(value); });
        return *values;
    }

    /// A window of 1000 on a column of 3000, which is all one button.
    ScrollView& ShowList() {
        Show(R"(<Node name="List" height="1000">
                  <ScrollView scrollbar="Scrollbar"/>
                  <Node name="Content" anchor="top-stretch" height="3000"><Button/></Node>
                  <Use template="UI/Kit/Scrollbar"/>
                </Node>)");
        return On<ScrollView>("List");
    }

    // Is 0 at the top and grows as the column moves up. With a window of 1000 on a column of 3000
    // it ends at 2000.
    float Scrolled() { return On<RectTransform>("Content").AnchoredPosition().y; }
};

TEST_F(ControlTest, TabsKeepExactlyOneOnAndShowItsPage) {
    Show(R"(<Use template="UI/Kit/Tabs">
              <Use template="UI/Kit/Tab" name="One" page="FirstPage" isOn="true"/>
              <Use template="UI/Kit/Tab" name="Two" page="SecondPage"/>
            </Use>
            <Node name="FirstPage"/><Node name="SecondPage"/>)");
    const auto& first = Heard(On<Toggle>("One").ValueChanged);
    EXPECT_FALSE(Find("SecondPage").IsActiveSelf());

    Tap("Two");
    // A second tap on the tab that is already on must not switch it off, or no page would be left
    // showing.
    Tap("Two");
    EXPECT_TRUE(Find("SecondPage").IsActiveSelf());
    EXPECT_FALSE(Find("FirstPage").IsActiveSelf());

    On<Toggle>("One").SetIsOn(true);
    On<Toggle>("One").SetIsOn(true);
    // The first tab hears false once, when the other takes over, and true once, since setting the
    // same state again raises nothing.
    EXPECT_THAT(first, ElementsAre(false, true));
    EXPECT_FALSE(On<Toggle>("Two").IsOn());
}

TEST_F(ControlTest, ASliderKeepsWithinItsLimitsAndFollowsTheFinger) {
    Show(R"(<Use template="UI/Kit/Slider" width="1064" maxValue="10" wholeNumbers="true"/>)");
    auto& slider = On<Slider>("Slider");
    const auto& values = Heard(slider.ValueChanged);
    slider.SetValue(12);
    // Both 12 and 11 are cut to the limit of 10, so only the first call is a change.
    slider.SetValue(11);
    // The handle's track starts at 40 and gives 100 units to each step. A tap at 330 is 2.9 steps
    // along, which rounds to 3 and puts the handle at 340.
    Tap({330, 960});
    EXPECT_EQ(BoundsOf("Handle").Center().x, 340);
    EXPECT_EQ(BoundsOf("Fill").Width, 300);
    // Lowering the limit below the current 3 pulls the value down to 2 and announces it.
    slider.SetMaxValue(2);
    EXPECT_THAT(values, ElementsAre(10, 3, 2));

    // The finger ends left of the track and far below it, and the slider still follows it down to
    // 0.
    Drag({900, 960}, {0, 500});
    EXPECT_EQ(slider.GetValue(), 0);
}

TEST_F(ControlTest, AListFollowsADragWithoutClickingAndGlidesOn) {
    ScrollView& list = ShowList();
    const auto clicked = On<Button>("Content").Clicked.Subscribe([] { ADD_FAILURE() << "A drag clicked"; });
    Drag({540, 600}, {540, 900});
    EXPECT_FLOAT_EQ(Scrolled(), 300);
    // Once the drag has become a scroll the button lets go, so lifting the finger cannot click it.
    EXPECT_FALSE(On<Button>("Content").IsPressed());

    Send(FingerEvent{FingerPhase::Up, {540, 900}});
    RunSeconds(3);
    EXPECT_GT(Scrolled(), 700);
    EXPECT_FALSE(list.IsMoving());

    const auto& positions = Heard(list.ValueChanged);
    // Frames in which the list rests must raise nothing. The only position heard is the one from
    // the first jump to the bottom, where the relative position is 0.
    RunFrames(5);
    list.ScrollToBottom();
    list.ScrollToBottom();
    EXPECT_THAT(positions, ElementsAre(Vector2(0, 0)));
    EXPECT_EQ(Scrolled(), 2000);
}

TEST_F(ControlTest, ATapStopsAGlidingListInsteadOfPressingWhatPassesBy) {
    ScrollView& list = ShowList();
    int clicks = 0;
    const auto clicked = On<Button>("Content").Clicked.Subscribe([&] { ++clicks; });
    Drag({540, 600}, {540, 1000});
    Send(FingerEvent{FingerPhase::Up, {540, 1000}});
    // This tap lands while the list still glides, so it only stops it. The same tap on the resting
    // list is the one that clicks.
    Tap({540, 960});
    EXPECT_FALSE(list.IsMoving());
    EXPECT_EQ(clicks, 0);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AListSpringsBackFromBeyondItsEnds) {
    ScrollView& list = ShowList();
    Drag({540, 1200}, {540, 600});
    // Pulled 600 beyond its top, the list gives way by less than half of that, and it returns to 0
    // once released.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Send(FingerEvent{FingerPhase::Up, {540, 600}});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);

    Find("Content").SetLocalScale({2, 2, 1});
    list.ScrollToBottom();
    // The scale counts towards the length: 3000 doubled is 6000, less the window of 1000.
    EXPECT_EQ(Scrolled(), 5000);

    // At a tenth the column is 300 long and fits the window, so there is nothing to scroll and the
    // bar hides.
    Find("Content").SetLocalScale({0.1F, 0.1F, 1});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Find("Scrollbar").IsActiveSelf());
}

TEST_F(ControlTest, TheWheelAndTheScrollBarMoveAList) {
    ShowList();
    Send(WheelEvent{{540, 960}, {0, -100}});
    // The wheel asks for far more than there is, and the list stops at its end of 2000, where the
    // scrollbar reads 0.
    EXPECT_EQ(Scrolled(), 2000);
    EXPECT_EQ(On<Scrollbar>("Scrollbar").GetValue(), 0);
    EXPECT_FLOAT_EQ(On<Scrollbar>("Scrollbar").Size(), 1.0F / 3);

    const Vector2 handle = BoundsOf("Handle").Center();
    // The handle is a third of its track, as the window is of the column, so moving it by its own
    // height scrolls one window, from 2000 back to 1000.
    Drag(handle, handle + Vector2{0, BoundsOf("Handle").Height});
    EXPECT_NEAR(Scrolled(), 1000, 5);
}

TEST_F(ControlTest, ARowInAListTakesOnlySidewaysDrags) {
    Show(R"(<Use template="UI/Kit/List">
              <Use template="UI/Kit/Strip" slot="Content"><Node slot="Content" size="3000"/></Use>
            </Use>)");
    const RectTransform& column = On<ScrollView>("List").Content();
    const RectTransform& row = On<ScrollView>("Strip").Content();
    // The finger moves 400 sideways and only 50 up, so the row takes the whole drag and the column
    // stays at 0.
    Drag({900, 900}, {500, 950});
    Send(FingerEvent{FingerPhase::Canceled});
    EXPECT_LE(row.AnchoredPosition().x, -400);
    EXPECT_EQ(column.AnchoredPosition().y, 0);

    RunSeconds(3);
    const Vector2 rested = row.AnchoredPosition();
    Send(WheelEvent{{540, 960}, {0, -1}});
    Drag({500, 500}, {550, 900});
    // The drag of 400 upwards and one notch of the wheel, worth 160, both go to the column
    // although the pointer is over the row.
    EXPECT_FLOAT_EQ(column.AnchoredPosition().y, 560);
    EXPECT_EQ(row.AnchoredPosition(), rested);
}

TEST_F(ControlTest, ADropdownPicksFromAListThatATapElsewhereCloses) {
    Show(R"(<Use template="UI/Kit/Dropdown" width="600" options="Day,Dusk,Night"/>)");
    const auto& values = Heard(On<Dropdown>("Dropdown").ValueChanged);
    Tap("Dropdown");
    Tap(Reader().FindTarget("Night").value().Center);
    EXPECT_THAT(Reader().Texts(), ElementsAre("Night"));

    Tap("Dropdown");
    // The first Night is the caption of the closed control and the other three are the options of
    // the open list.
    EXPECT_THAT(Reader().Texts(), ElementsAre("Night", "Day", "Dusk", "Night"));
    Tap({10, 10});
    // An index past the end is cut to the last option, which is already chosen, so no second
    // change is heard.
    On<Dropdown>("Dropdown").SetValue(7);
    EXPECT_THAT(Reader().Texts(), ElementsAre("Night"));
    EXPECT_THAT(values, ElementsAre(2));
}

TEST_F(ControlTest, AFieldEditsByCodePointWhileItHasTheFocus) {
    Show(R"(<Use template="UI/Kit/InputField" placeholder="Name" characterLimit="5"/>)");
    auto& field = On<InputField>("InputField");
    const auto& ends = Heard(field.EditEnded);
    // Nothing has the focus yet, so this text must go nowhere.
    Send(TypedTextEvent{"lost"});
    EXPECT_THAT(Reader().Texts(), ElementsAre("Name"));

    Tap("InputField");
    EXPECT_TRUE(Display->IsTyping());
    Send(TypedTextEvent{"Zoë\n<b> and more"});
    // The line break is dropped without using up the limit, and the five code points kept are Z,
    // o, ë, < and b. The tag shows as plain text.
    EXPECT_THAT(Reader().Texts(), ElementsAre("Zoë<b"));
    // Two steps left put the caret after the ë. Backspace removes the ë, Delete removes the <, and
    // Backspace at the start does nothing, which leaves Zob.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Delete, Key::Home, Key::Backspace}) {
        Send(KeyEvent{key});
    }
    Send(TypedTextEvent{"A"});
    Send(KeyEvent{Key::Enter});
    EXPECT_FALSE(Display->IsTyping());

    const auto& changes = Heard(field.ValueChanged);
    Tap("InputField");
    // Equal to the text already there, so it is not a change; only Ada is announced.
    field.SetText("AZob");
    field.SetText("Ada");
    Tap({10, 10});
    EXPECT_THAT(changes, ElementsAre("Ada"));
    EXPECT_THAT(ends, ElementsAre("AZob", "Ada"));
}

TEST_F(ControlTest, AFieldValidatesWhatIsTypedAndKeepsItsCaretInView) {
    Show(R"(<Use template="UI/Kit/InputField" width="400" contentType="Decimal"/>)");
    auto& field = On<InputField>("InputField");
    Subscription noSevens =
        field.AddValidator([](const std::string&, int, char32_t added) { return added == U'7' ? U'8' : added; });
    Tap("InputField");
    // The x, the second minus and the second point are refused and the 7 is turned into 8, which
    // leaves -18.25. After the validator is reset, a 7 stays a 7.
    Send(TypedTextEvent{"-1x-7.2.5"});
    noSevens.Reset();
    Send(TypedTextEvent{"7"});
    EXPECT_EQ(field.Text(), "-18.257");

    Send(TypedTextEvent{std::string(40, '0')});
    EXPECT_TRUE(BoundsOf("Line").Contains(BoundsOf("Caret").Center()));
    Send(KeyEvent{Key::Home});
    // Back at the start, the text must line up with the left edge of its line again.
    EXPECT_EQ(BoundsOf("Text").X, BoundsOf("Line").X);
}

} // namespace
} // namespace Platform
