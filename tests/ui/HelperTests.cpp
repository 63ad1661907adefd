/*
 * Runs small UI helper components in a live scene and checks what they do to nodes. Most tests
 * build a scene from markup with Show or Instantiate, advance time with RunSeconds or RunFrames,
 * and then read the nodes' components. Time moves on between the checks of one test, so a later
 * expectation counts from all the waits before it. The expected numbers come partly from the
 * markup and partly from the components' own defaults.
 */
#include "platform/render/display/Screen.h"
#include "platform/render/world/SortingGroup.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/graphics/Image.h"
#include "platform/widgets/graphics/Label.h"
#include "ui/GameWidgetTest.h"
#include "ui/effects/CharacterFadeController.h"
#include "ui/effects/Scenery.h"
#include "ui/layout/DeviceUtils.h"
#include "ui/tabs/TabButtonsController.h"

namespace Duskmere::Testing {
namespace {

class Helpers : public GameWidgetTest {
protected:
    // Switches the node off and on within one frame, so its components are disabled and enabled
    // again with no time passing between.
    void Reactivate(std::string_view name) {
        Find(name).SetActive(false);
        Find(name).SetActive(true);
    }

    Vector2 PlaceOf(std::string_view name) { return On<RectTransform>(name).AnchoredPosition(); }
};

// At the start the selection falls on the first tab that is active: Hidden comes first in the list
// but is inactive, so First is red.
TEST_F(Helpers, TabsAreColouredByThePressOrByCode) {
    Show(R"(<Use template="UI/Kit/Tabs" name="Tabs">
        <TabButtonsController buttons="Hidden,First,Second" bgSelectedColor="#F00" fontSelectedColor="#0F0"/>
        <Use template="UI/Kit/TabButton" name="Hidden" text="0" active="false"/>
        <Use template="UI/Kit/TabButton" name="First" text="1"/>
        <Use template="UI/Kit/TabButton" name="Second" text="2"/></Use>)");
    const auto isRed = [&](const char* tab) { return On<Image>(tab).GetColor() == Color::Parse("#F00"); };
    EXPECT_TRUE(isRed("First"));

    Tap("Second");
    // The three buttons have the indexes 0 to 2. Both -1 and 3 lie just outside and must leave the
    // selection on Second.
    On<TabButtonsController>("Tabs").SelectButton(-1);
    On<TabButtonsController>("Tabs").SelectButton(3);
    EXPECT_TRUE(isRed("Second") && !isRed("First"));
    EXPECT_EQ(Find("Second").GetComponentInChildren<Label>()->GetColor(), Color::Parse("#0F0"));
}

TEST_F(Helpers, SidewaysSwipesTurnPagesAndSelectTheirTabs) {
    Show(R"(<Node name="Pager">
        <HorizontalTabsScroller content="Pages" view="Pager">
          <onIndexChangedByTouch><Item target="Tabs" method="SelectTab"/></onIndexChangedByTouch>
        </HorizontalTabsScroller>
        <Node name="Pages" anchor="left-stretch"><Node/><Node/></Node>
        <Node name="Tabs"><FadingTabButtonsController tabsButtonRoot="."/>
          <Node name="First"><CanvasGroup/></Node><Node name="Second"><CanvasGroup/></Node>
        </Node></Node>)");
    // Two pages of 1080 each, side by side.
    EXPECT_EQ(BoundsOf("Pages").Width, 2160);
    // Swipes from the middle of the screen, gives the page half a second to settle, and returns
    // where the pages then stand.
    const auto pagesAfterSwipe = [&](Vector2 stroke) {
        Swipe({540, 960}, Vector2(540, 960) + stroke);
        RunSeconds(0.5F);
        return PlaceOf("Pages").x;
    };

    // A swipe to the right on the first page has nowhere to go, so the pages settle at 0 again.
    EXPECT_EQ(pagesAfterSwipe({400, 0}), 0);
    // This stroke goes further down than sideways, 500 against 300, and must not turn the page.
    EXPECT_EQ(pagesAfterSwipe({-300, 500}), 0);
    EXPECT_EQ(pagesAfterSwipe({-400, 0}), -1080);
    // The second page is the last one, so the same swipe again leaves the pages at -1080.
    EXPECT_EQ(pagesAfterSwipe({-400, 0}), -1080);
    // The swipes reach the tabs through onIndexChangedByTouch: First is now faded as unselected,
    // and Second, being selected, can't be pressed.
    EXPECT_FLOAT_EQ(On<CanvasGroup>("First").Alpha(), 0.6F);
    EXPECT_FALSE(On<CanvasGroup>("Second").IsInteractable());
}

TEST_F(Helpers, ResizersFollowTheScreen) {
    Show(R"(<CanvasScaler/><Node name="Safe"><SafeAreaResizer/></Node><Node name="View"><ViewResizer/></Node>
            <Node name="Full" size="10"><FullscreenResizer/></Node>)");
    Display->SetMetrics({.Size = {1080, 2340}, .Obscured = {.Top = 240}});
    RunFrames(3);
    // The 240 hidden at the top are taken off the height: 2340 - 240 = 2100.
    EXPECT_EQ(BoundsOf("Safe"), (Rect{0, 0, 1080, 2100}));
    EXPECT_EQ(BoundsOf("View").Size(), Vector2(1080, 2340));
    EXPECT_EQ(BoundsOf("Full").Size(), Vector2(1080, 2340));

    Display->SetMetrics({.Size = {1280, 960}});
    RunFrames(3);
    // On a wide screen the view keeps the full height and is held to 9:16, so 960 * 9 / 16 = 540,
    // while Full still covers the whole width.
    EXPECT_EQ(BoundsOf("View").Size(), Vector2(540, 960));
    EXPECT_EQ(BoundsOf("Full").Size(), Vector2(1280, 960));
}

TEST_F(Helpers, ATabletIsBigAndNotTooWide) {
    const auto isTablet = [&](glm::ivec2 size) {
        Display->SetMetrics({.Size = size, .Dpi = 100});
        return DeviceUtils::IsTablet(*Services().Resolve<Screen>());
    };
    // At 100 dots per inch this is 2.5 by 6 inches, a diagonal of exactly 6.5, which is not yet
    // enough. The next size, with 2.6 by 6, has about 6.54 and passes.
    EXPECT_FALSE(isTablet({250, 600}));
    EXPECT_TRUE(isTablet({260, 600}));
    // Big enough with a diagonal of over 22 inches, but twice as wide as high. The tall 260 by 600
    // passes although its sides differ more, so the limit concerns width over height.
    EXPECT_FALSE(isTablet({2000, 1000}));
}

TEST_F(Helpers, ACountDownTurnsRedAndThenRunsOutForGood) {
    Show(R"(<Node name="Clock"><Label/><CountDown totalSeconds="7" autoRun="false"/></Node>)");
    // With autoRun off, waiting changes nothing until StartCountDown is called.
    RunSeconds(2);
    EXPECT_EQ(TextOf("Clock"), "7s");

    Find("Clock").CallMethod("StartCountDown");
    RunSeconds(1.5F);
    // 5.5 seconds are left and 6 are shown, so a second that has begun counts as whole. One second
    // later 4.5 are left, shown as 5, and the label is red.
    EXPECT_EQ(TextOf("Clock") + On<Label>("Clock").GetColor().ToString(), "6s#FFFFFFFF");
    RunSeconds(1);
    EXPECT_EQ(TextOf("Clock") + On<Label>("Clock").GetColor().ToString(), "5s#FF0000FF");

    // In all 7.5 seconds have now run, more than the total of 7. Starting again afterwards must
    // not bring the clock back.
    RunSeconds(5);
    Find("Clock").CallMethod("StartCountDown");
    RunSeconds(2);
    EXPECT_EQ(TextOf("Clock"), "Lol joke");
}

TEST_F(Helpers, TimersShowANodeLater) {
    Show(R"(<Node name="Timer"><EnableInSeconds objectToEnable="Hint" waitTime="1"/></Node><Node name="Hint"/>
            <Node name="Slow"><EnableInSeconds objectToEnable="Skip" waitTime="99"/>
              <DelayedCall delay="2"><call><Item target="Slow" method="EnableObject"/></call></DelayedCall>
            </Node><Node name="Skip"/>)");
    // Hint is written as active in the markup, so it is EnableInSeconds that hides it first.
    EXPECT_FALSE(Find("Hint").IsActiveSelf());
    RunSeconds(1.5F);
    EXPECT_TRUE(Find("Hint").IsActiveSelf() && !Find("Skip").IsActiveSelf());
    // After 2.5 seconds the DelayedCall has called EnableObject, which shows Skip long before its
    // own 99 seconds are over.
    RunSeconds(1);
    EXPECT_TRUE(Find("Skip").IsActiveSelf());
}

TEST_F(Helpers, ATweenThatIsEnabledAgainStartsOverAlone) {
    Show(R"(<Node name="Mover" size="10"><MoveTween from="0,0" to="100,50" animationStartDelay="0.5"/></Node>
            <Node name="Grower" size="10"><ScaleTween to="3" animationStartDelay="0.5"/></Node>)");
    // The delay of 0.5 is over by now, so both tweens have begun when they are interrupted.
    RunSeconds(1);
    Reactivate("Mover");
    Reactivate("Grower");
    // ScaleTween has no start value here, so it goes on from the scale it was left with. Taken
    // after the restart, this is what the new delay must hold.
    const Vector3 scale = Find("Grower").LocalScale();
    // Still inside the new delay of 0.5. A tween left over from the first run would show here by
    // moving its node.
    RunSeconds(0.4F);
    EXPECT_EQ(PlaceOf("Mover"), Vector2(0));
    EXPECT_EQ(Find("Grower").LocalScale(), scale);

    RunSeconds(1.3F);
    EXPECT_EQ(PlaceOf("Mover"), Vector2(100, 50));
    EXPECT_EQ(Find("Grower").LocalScale().x, 3);
}

TEST_F(Helpers, ASpinnerTurnsClockwiseOnceInTwoSeconds) {
    Show(R"(<Node name="Spinner" size="10"><RotationTween/></Node>)");
    RunSeconds(2.25F);
    // 2.25 seconds are 1.125 turns, or -405 degrees, which the remainder folds to -45. Clockwise
    // is negative, and 7 degrees allow for about 0.04 seconds of turning.
    EXPECT_NEAR(std::remainder(Find("Spinner").LocalAngle(), 360), -45, 7);
}

TEST_F(Helpers, ACharacterFadesAsOneAndIsThenDeactivated) {
    Node& fighter = Instantiate(R"(<Node><Node name="Model"><SortingGroup/>
        <Node name="Arm"><SpriteRenderer sprite="Art/Effects/dot"/></Node></Node></Node>)");
    fighter.AddComponent<CharacterFadeController>().FadeOut();
    RunSeconds(2.5F);
    // Half of a fade of five seconds. The tint is on the group's material, and the arm's own
    // sprite keeps its full alpha, so the figure fades as a whole.
    EXPECT_NEAR(On<SortingGroup>("Model").GetMaterial().Tint().A, 0.5, 0.02);
    EXPECT_EQ(On<SpriteRenderer>("Arm").GetMaterial().Tint().A, 1);
    RunSeconds(2.6F);
    EXPECT_FALSE(fighter.IsActiveSelf());
}

TEST_F(Helpers, MistDriftsOnItsRing) {
    Node& field = Instantiate(R"(<Node><MistController mistCount="12" mistTemplates="Pool/Wisp"/></Node>)");
    RunFrames();
    const Vector3 start = field.Child(0).Position();
    RunSeconds(2);
    // Asserted before the loop, which would pass without checking anything if there were no
    // children.
    ASSERT_EQ(field.ChildCount(), 12);
    EXPECT_GT(glm::distance(field.Child(0).Position(), start), 0.5);
    for (const auto& wisp : field.Children()) {
        // The distance from the middle is measured on the ground plane, and may lie between about
        // 18 and 20.
        EXPECT_NEAR(std::hypot(wisp->Position().x, wisp->Position().z), 19, 1.01);
        EXPECT_NEAR(wisp->Position().y, 2.67, 0.201);
    }
}

TEST_F(Helpers, SpritesAreStoodEdgeToEdgeOnACircle) {
    Node& circle = Instantiate(R"(<Node><CircleSpritePlacer spriteToPlace="Pool/Wisp"/></Node>)");
    circle.GetComponent<CircleSpritePlacer>()->Generate();
    // Asserted, because Child(157) below needs that many children. 157 is a quarter of 628, so
    // that sprite stands a quarter of the way round.
    ASSERT_EQ(circle.ChildCount(), 628);
    EXPECT_NEAR(circle.Child(157).Position().x, 9.89, 0.01);
}

} // namespace
} // namespace Duskmere::Testing
