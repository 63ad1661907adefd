/*
 * Tests the stacks of views, popups, overall popups and toasts that screen navigation keeps. A
 * test pushes and pops by name, runs time for the clips, and compares the names under a layer,
 * where parentheses mark a hidden screen. View models note what they are told, which shows when a
 * screen became ready or heard of its popups. Timing matters throughout: many checks fall right
 * after a call, before any frame has run, and others once the clip has ended.
 */
#include "app/screens/ScreensTest.h"
#include "platform/core/ReportedError.h"
#include "platform/render/Rehearsal.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ScreenReader.h"
#include "platform/widgets/graphics/Image.h"
#include "support/foundation/EventRecorder.h"
#include "ui/messages/GenericToastViewModel.h"
#include "ui/navigation/ScreenEvents.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ToastData = GenericToastViewModel::GenericToastViewModelData;

class ScreenStacks : public StacksTest {
protected:
    // Returns the model's own list, so each read shows what it has heard up to then.
    Names& HeardBy(std::string_view content) { return Named(content).GetComponent<WatchedViewModel>()->Heard; }
    // The foreground blocker is what keeps touches from a screen while it enters or leaves.
    bool IsBlocked(std::string_view screen) {
        return Named(screen).Find("ScreenContent/ForegroundBlocker")->IsActiveSelf();
    }
    // Positions count from the middle of a 1080 by 1920 screen and taps from its corner, so half
    // of each is added: a node at (0, 0) is tapped at (540, 960).
    void TapOn(std::string_view name) { Tap(Vector2(Named(name).Position()) + Vector2(540, 960)); }
};

TEST_F(ScreenStacks, AViewWithoutAnAnimationHidesTheOneBeneathAtOnceAndIsReadyOnce) {
    Open({"HomeView"});
    const auto data = std::make_shared<ToastData>("", "");
    Navigation().PushView("PlainView", Enter::None, data);
    // No frame has run yet: without a clip, the view beneath is hidden within the push itself.
    EXPECT_EQ(Views(), (Names{"(HomeView)", "PlainView"}));
    EXPECT_EQ(Navigation().CurrentView(), "PlainView");
    EXPECT_FALSE(Bars().ShowingTopBar);

    RunSeconds(1);
    // A whole second has passed, and the model must still have heard "ready" just once.
    EXPECT_EQ(HeardBy("PlainContent"), Names{"ready"});
    EXPECT_FALSE(IsBlocked("PlainView"));
    const auto model = Named("PlainContent").GetComponent<ViewModelBase>();
    // Compares addresses: the model must hand back the very object that was pushed. Asking for it
    // as another type throws.
    EXPECT_EQ(model->GetScreenData<ToastData>().Get(), data.get());
    struct OtherData : IScreenData {};
    EXPECT_THROW(model->GetScreenData<OtherData>(), InvalidCastError);

    Bars().BackMethod->Execute();
    EXPECT_EQ(Views(), Names{"HomeView"});
    // The top bar belongs to HomeView, so it returns when PlainView is closed.
    EXPECT_TRUE(Bars().ShowingTopBar);
}

TEST_F(ScreenStacks, OnAWatchedScreenAViewEntersOnceRehearsedWhileTheOneBeneathStillShows) {
    Open({"HomeView"});
    // On a watched display even a push without a clip is rehearsed first, so the view beneath
    // stays visible for a while.
    Display->SetWatched(true);
    for (const Enter animation : {Enter::None, Enter::FadeIn}) {
        Navigation().PushView("PlainView", animation);
        // The second name from the end is the view just beneath the top one.
        EXPECT_EQ(Views().end()[-2], "HomeView");
        EXPECT_TRUE(Named("PlainView").PeekComponent<Rehearsal>());
        RunSeconds(1);
        EXPECT_EQ(Views().end()[-2], "(HomeView)");
        EXPECT_FALSE(Named("PlainView").PeekComponent<Rehearsal>());
        EXPECT_EQ(HeardBy("PlainContent"), Names{"ready"});
        // Takes the view away again, so that the next animation starts from HomeView alone.
        Navigation().PopView(Exit::None, nullptr);
        RunFrames(2);
    }

    // Closed before it showed, it only leaves.
    for (const Enter animation : {Enter::None, Enter::FadeIn}) {
        Navigation().PushView("PlainView", animation);
        // The pop comes before any frame, while the view is still waiting to enter. It must
        // neither appear later nor leave HomeView blocked.
        Navigation().PopView(Exit::FadeOut, nullptr);
        RunSeconds(1);
        EXPECT_EQ(Views(), Names{"HomeView"});
        EXPECT_FALSE(IsBlocked("HomeView"));
    }
}

TEST_F(ScreenStacks, AnAnimatedViewKeepsTouchesOutUntilItsClipEnds) {
    Open({"HomeView"});
    Navigation().PushView("PlainView", Enter::FadeIn);
    RunFrames(2);
    // Two frames into the clip both views show. The new one is still faint, blocked and not told
    // that it is ready.
    EXPECT_EQ(Views(), (Names{"HomeView", "PlainView"}));
    EXPECT_TRUE(IsBlocked("PlainView"));
    EXPECT_LT(Named("PlainView").GetComponent<CanvasGroup>()->Alpha(), 0.5F);
    EXPECT_EQ(HeardBy("PlainContent"), Names{});

    RunSeconds(1);
    EXPECT_EQ(Views(), (Names{"(HomeView)", "PlainView"}));
    EXPECT_FALSE(IsBlocked("PlainView"));
    EXPECT_EQ(Named("PlainView").GetComponent<CanvasGroup>()->Alpha(), 1);

    Names whenGone;
    // The callback notes the stack as it runs, which proves that the view was gone before the
    // caller was told.
    Navigation().PopView(Exit::FadeOut, [&] { whenGone = Views(); });
    // HomeView shows again at once, beneath the view that is fading out.
    EXPECT_EQ(Views(), (Names{"HomeView", "PlainView"}));
    EXPECT_TRUE(IsBlocked("PlainView"));
    RunSeconds(1);
    EXPECT_EQ(whenGone, Names{"HomeView"});
}

TEST_F(ScreenStacks, AViewThatIsCoveredBeforeItHasEnteredEntersWhenItIsUncovered) {
    // Covers the view in the very frame of its push, and then three frames into its bounce.
    for (const int frames : {0, 3}) {
        Navigation().PushView("PlainView", Enter::BounceIn);
        RunFrames(frames);
        Open({"OtherView"});
        RunSeconds(1);
        EXPECT_EQ(HeardBy("PlainContent"), Names{});

        Navigation().PopView(Exit::None);
        RunSeconds(1);
        // "ready" comes only after the uncovered view has entered.
        EXPECT_EQ(HeardBy("PlainContent"), Names{"ready"});
        EXPECT_FALSE(IsBlocked("PlainView"));
        // Full alpha and a scale of 1 show that the interrupted bounce did not leave the view
        // halfway.
        EXPECT_EQ(Named("PlainView").GetComponent<CanvasGroup>()->Alpha(), 1);
        EXPECT_EQ(Named("PlainView").Child(1).LocalScale(), Vector3(1));
        Navigation().PopAllViews();
    }
}

TEST_F(ScreenStacks, AViewThatIsClosedInTheFrameOfItsPushStillLeaves) {
    Open({"HomeView"});
    // No frame runs between push and pop, so the exit has to cope with an entrance that has not
    // begun.
    Navigation().PushView("PlainView", Enter::BounceIn);
    Navigation().PopView(Exit::FadeOut);
    RunSeconds(1);
    EXPECT_EQ(Views(), Names{"HomeView"});
}

TEST_F(ScreenStacks, PoppingToACheckpointAnimatesTheTopViewAndRestoresTheCheckpointsBars) {
    Open({"HomeView"});
    Navigation().SetViewCheckpoint("Home");
    // The view already has a checkpoint and keeps it, so the second name is not taken.
    Navigation().SetViewCheckpoint("Second");
    EXPECT_FALSE(Navigation().HasViewCheckpoint("Second"));
    // HomeView is itself the checkpoint and already on top, so nothing is popped. The count of
    // four further down relies on that.
    Navigation().PopViewToCheckpoint("Home", Exit::None);
    Open({"PlainView", "PlainView", "OtherView"});

    Navigation().PopViewToCheckpoint("Home", Exit::FadeOut);
    // HomeView and the three above it are all still there while the top one fades. PlainView is
    // scaled to 0, so it does not show through on the way.
    EXPECT_EQ(Views().size(), 4);
    EXPECT_EQ(Named("PlainView").LocalScale().x, 0);
    RunSeconds(1);
    EXPECT_EQ(Views(), Names{"HomeView"});
    EXPECT_TRUE(Bars().ShowingTopBar && Bars().ShowingBottomBar);
}

TEST_F(ScreenStacks, APushFinishesTheExitsUnderWay) {
    Open({"HomeView", "PlainView"});
    bool hasLeft = false;
    Navigation().PopView(Exit::FadeOut, [&] { hasLeft = true; });
    // No time is run here: the push itself must finish the fade and call its callback before the
    // new view opens.
    Open({"OtherView"});
    EXPECT_TRUE(hasLeft);
    EXPECT_EQ(Views(), (Names{"(HomeView)", "OtherView"}));

    // Leaves a popup in the middle of its exit clip, for the next push to finish.
    const auto startClosingAPopup = [this] {
        Navigation().PushPopup("PlainPopup", false, Enter::None);
        RunFrames();
        Navigation().PopPopup(Exit::BounceOut);
    };
    startClosingAPopup();
    Navigation().PushPopup("OtherPopup", false, Enter::None);
    EXPECT_EQ(Popups(), Names{"OtherPopup"});
    startClosingAPopup();
    // Pushing a view must end a popup's exit as well. Closing that view brings back the popups of
    // the one beneath, where only OtherPopup may be left.
    Open({"PlainView"});
    Navigation().PopView(Exit::None);
    EXPECT_EQ(Popups(), Names{"OtherPopup"});
}

TEST_F(ScreenStacks, SettingAViewReplacesTheCurrentOneAndAnnouncesBoth) {
    Open({"HomeView", "PlainView"});
    // The recorders start after the two views are open, so only what SetView announces is counted.
    EventRecorder<ScreenPushedEvent> pushed(Bus());
    EventRecorder<ScreenPoppedEvent> popped(Bus());
    Navigation().SetView("OtherView", Enter::FadeIn, Exit::MoveDownAndFadeOut);
    // While both clips run, HomeView shows again behind the two views that trade places.
    EXPECT_EQ(Views(), (Names{"HomeView", "PlainView", "OtherView"}));
    RunSeconds(1);
    EXPECT_EQ(Views(), (Names{"(HomeView)", "OtherView"}));
    Navigation().PushPopup("PlainPopup", false, Enter::None);
    // One pop and one push make 2, so the popup pushed just before has raised neither event.
    ASSERT_EQ(pushed.Events.size() + popped.Events.size(), 2);
    EXPECT_EQ(popped.Events.at(0).ScreenId, "PlainView");
    EXPECT_EQ(pushed.Events.at(0).ScreenId, "OtherView");
}

TEST_F(ScreenStacks, PopupsStackOverTheirViewWhichHearsOfEach) {
    Open({"HomeView"});
    Navigation().PushPopup("PlainPopup", false, Enter::None);
    Navigation().SetPopupCheckpoint("First");
    // The second argument decides whether a popup hides when another covers it: this one does,
    // while PlainPopup, pushed with false, stays visible.
    Navigation().PushPopup("OtherPopup", true, Enter::None);
    Navigation().PushPopup("OtherPopup", false, Enter::None);
    EXPECT_EQ(Popups(), (Names{"PlainPopup", "(OtherPopup)", "OtherPopup"}));
    // Takes the two popups above the checkpoint away and leaves PlainPopup open.
    Navigation().PopPopupToCheckpoint("First", Exit::None);
    RunFrames();
    EXPECT_TRUE(Navigation().HasPopupsOpened());

    TapOn("ClosePlain");
    // Three pushes, then two pops down to the checkpoint. The last close is told as "all popped"
    // instead of "popped".
    EXPECT_EQ(HeardBy("HomeContent"), (Names{"ready", "pushed", "pushed", "pushed", "popped", "popped", "all popped"}));
    // The closed popup is still listed while its exit runs, and counts as gone a second later.
    EXPECT_EQ(Popups(), Names{"PlainPopup"});
    RunSeconds(1);
    EXPECT_FALSE(Navigation().HasPopupsOpened());
}

TEST_F(ScreenStacks, APopupsBlockerDimsAndBlursAsAsked) {
    Open({"HomeView"});
    // Looked up at each call, so the checks read the blocker as it is at that moment.
    const auto blocker = [this] { return Named("BackgroundBlocker").GetComponent<Image>(); };
    EXPECT_FALSE(blocker()->IsActiveAndEnabled());
    Navigation().PushPopup("PlainPopup", false, Enter::None);
    RunSeconds(1);
    // By default the blocker does not dim but blurs. The second popup asks for the opposite: an
    // alpha of 107 / 255, about 0.42, and no blur.
    EXPECT_EQ(blocker()->Alpha(), 0);
    EXPECT_EQ(blocker()->Blur(), 2);
    Navigation().PushPopup("PlainPopup", false, Enter::None, nullptr, PopupBlockerTransparency::SemiTransparent, false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(blocker()->Alpha(), 107.0F / 255);
    EXPECT_EQ(blocker()->Blur(), 0);
}

TEST_F(ScreenStacks, OverallPopupsSortByPriorityAndLeaveOneByOne) {
    Navigation().PushOverallPopup("PlainPopup", Enter::None, nullptr, -400);
    Navigation().ShowLoadingPopup();
    Navigation().PushOverallPopup("OtherPopup", Enter::None, nullptr, 0);
    Navigation().ShowLoadingPopup();
    // The popup with -400 comes last in the layer. The two loading popups stand on either side of
    // the one with priority 0, so among equals the one pushed later comes first.
    EXPECT_EQ(Under("PopupsLayer"), (Names{"LoadingPopup", "OtherPopup", "LoadingPopup", "PlainPopup"}));
    RunSeconds(1);
    // Each call takes one loading popup away, so two shows need two hides.
    Navigation().HideLoadingPopup();
    Navigation().HideLoadingPopup();
    RunSeconds(1);
    EXPECT_EQ(Under("PopupsLayer"), (Names{"OtherPopup", "PlainPopup"}));
}

TEST_F(ScreenStacks, ToastsShowOneAtATimeInOrder) {
    Open({"HomeView"});
    const auto push = [this](const char* title) {
        Navigation().PushToast("GenericToast", false, Enter::None, std::make_shared<ToastData>(title, "Text"));
    };
    push("First");
    push("Second");
    Names titles;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        const auto shown = Named("ToastsLayer").GetComponentsInChildren<GenericToastViewModel>();
        // Checked in every frame, since two toasts might overlap only briefly.
        ASSERT_LE(shown.size(), 1);
        // A title is read once its toast has started, and noted only when it differs from the
        // last, so a toast that stays up for many frames gives one entry.
        if (!shown.empty() && shown[0]->IsStarted() && (titles.empty() || shown[0]->Title != titles.back())) {
            titles.push_back(shown[0]->Title);
        }
        // Finds the time when Second is blocked again, late in the run, and pushes Third then, to
        // show that a toast queued during another's exit is not lost. The count of toasts is
        // tested before IsBlocked, which looks the toast up by name.
        const bool isSecondLeaving =
            titles.size() == 2 && Under("ToastsLayer").size() == 1 && frame > 300 && IsBlocked("GenericToast");
        if (isSecondLeaving) {
            push("Third");
        }
    }
    EXPECT_EQ(titles, (Names{"First", "Second", "Third"}));
    EXPECT_EQ(Under("ToastsLayer"), Names{});
}

TEST_F(ScreenStacks, WhatCannotBeDoneFailsAndLeavesTheStacksAlone) {
    const auto fails = [](const char* message) { return ThrowsMessage<Error>(message); };
    auto& screens = Navigation();
    // The first group runs with no view at all, where even asking for the current one fails.
    EXPECT_THROW(screens.CurrentView(), Error);
    EXPECT_THAT([&] { screens.PushPopup("PlainPopup", false, Enter::None); },
                fails("There should be at least one view"));
    EXPECT_THAT([&] { screens.PushToast("GenericToast", false, Enter::None, nullptr); },
                fails("There should be at least one view"));
    EXPECT_THAT([&] { screens.SetViewCheckpoint("A"); },
                fails("Can't set screen checkpoint because there is no current screen"));
    EXPECT_THAT([&] { screens.PopPopupToCheckpoint("A", Exit::None); },
                fails("Can't pop popups to checkpoint A because there is no current view"));
    EXPECT_THAT([&] { screens.HideLoadingPopup(); }, fails("There are no popups open on top"));

    Open({"HomeView"});
    screens.ShowLoadingPopup();
    // The loading popup lies in the overall stack, so the view's own stack still counts as empty.
    EXPECT_THAT([&] { screens.PopPopup(Exit::None); }, fails("There are no popups open"));
    EXPECT_THAT([&] { screens.SetViewCheckpoint(""); }, fails("Checkpoint id can't be empty"));
    EXPECT_THAT([&] { screens.PopViewToCheckpoint("A", Exit::None); },
                fails("Couldn't find screen with checkpoint id A"));
    EXPECT_THAT([&] { screens.PopOverallPopup("A", Exit::None); },
                fails("Tried to delete a popup named A that does not exist"));
    EXPECT_THAT([&] { screens.PushView("NoSuchView", Enter::None); },
                ThrowsMessage<ReportedError>(HasSubstr("There is no Template 'UI/Views/NoSuchView'")));
    // Nothing that failed has changed the stack. Of all the failures above, only the three pushes
    // are logged: the popup, the toast and the unknown view.
    EXPECT_EQ(Views(), Names{"HomeView"});
    // What could not open was logged once, and told: the stacks' own faults too.
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre("There should be at least one view", "There should be at least one view",
                                               HasSubstr("NoSuchView")));
}

} // namespace
} // namespace Duskmere::Testing
