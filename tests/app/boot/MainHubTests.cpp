/*
 * Checks which screens the hub opens by itself: popups and toasts queued until the player is back
 * on it, and a view or popup left for the next start of the game scene. Each test begins on the
 * hub with the splash gone, calls the services directly and then compares the lists of open views
 * and popups. Reloading the game scene shows what outlives the hub object.
 */
#include "hub/MainHubViewModel.h"
#include "support/app/GameTest.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "ui/messages/GenericToastViewModel.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere::Testing {
namespace {

// Without an enter animation a screen is up after the short runs used here.
constexpr auto AtOnce = ScreenEnterAnimationType::None;
/// Any view will do to cover the hub.
constexpr char SomeView[] = "GDPRView";

class MainHub : public GameTest {
protected:
    MainHub() {
        SkipTerms();
        Play("wait MainHubView\nabsent SplashCanvas");
    }

    IScreensNavigationService& Navigation() { return Get<IScreensNavigationService>(); }
    void ReloadGameScene() {
        // The load is started without being awaited; the frames run by the next line carry it out.
        Get<SceneLoader>().LoadGameScene(0, true).Forget();
        Play("run 0.2");
    }
    void QueueToast(const char* title, std::shared_ptr<ICommand> command = nullptr) {
        Get<MainHubPopupOpener>().QueueToast(
            0, "GenericToast", false, AtOnce,
            std::make_shared<GenericToastViewModel::GenericToastViewModelData>(title, "Text", std::move(command)));
    }
    // Gives the list as compact JSON, such as ["LoadingPopup"], after 0.1 seconds for pending
    // screens to open.
    std::string Open(const char* kind) { return Play("run 0.1\nstate")[kind].dump(); }
};

TEST_F(MainHub, QueuedScreensWaitUntilThePlayerIsBackOnTheHub) {
    Navigation().PushView(SomeView, AtOnce);
    Get<MainHubPopupOpener>().QueuePopup(0, "LoadingPopup", false, AtOnce, nullptr);
    // The signal comes while a view covers the hub, so it must open nothing; popping that view is
    // what releases the popup.
    Get<MainHubPopupOpener>().ScreenQueued.Raise();
    EXPECT_EQ(Open("popups"), "[]");

    Navigation().PopView(ScreenExitAnimationType::None);
    EXPECT_EQ(Open("popups"), R"(["LoadingPopup"])");
    const auto hub = Get<SceneManager>().FindComponent<MainHubViewModel>();
    // An open popup also counts as covering the hub.
    EXPECT_FALSE(hub->IsVisible);
    Navigation().PopPopup(ScreenExitAnimationType::None);
    EXPECT_TRUE(hub->IsVisible);
}

TEST_F(MainHub, AQueuersSignalShowsAToastWhoseButtonWorks) {
    int presses = 0;
    QueueToast("A letter", std::make_shared<DelegateCommand>([&presses] { ++presses; }));
    Get<MainHubPopupOpener>().ScreenQueued.Raise();
    Play("wait A letter\ntap ToastButton\nabsent A letter");
    EXPECT_EQ(presses, 1);
}

TEST_F(MainHub, WhatIsQueuedSurvivesASceneChangeThatWakesAndDestroysTheHub) {
    Navigation().PushView(SomeView, AtOnce);
    Get<MainHubPopupOpener>().QueuePopup(0, "LoadingPopup", false, AtOnce, nullptr);
    QueueToast("A letter");
    Play("run 0.1");
    // Nothing has been shown yet, as the hub was covered, so both screens have to come from the
    // queue after the change.
    Get<SceneLoader>().LoadGameScene(0, true).Forget();
    Play("wait LoadingPopup\nwait A letter");
}

TEST_F(MainHub, TheNextViewAndPopupOpenOnceWhenTheGameSceneStarts) {
    Get<MainHubInitialViewSetter>().SetNextView(SomeView);
    Get<MainHubInitialPopupSetter>().SetNextPopup("LoadingPopup");
    ReloadGameScene();
    EXPECT_EQ(Open("views"), R"(["MainHubView","GDPRView"])");
    Navigation().PopViewToCheckpoint("MainHubView", ScreenExitAnimationType::None);
    EXPECT_EQ(Open("popups"), "[]");

    // The hub is already open, so naming it must use up the request without adding a second hub to
    // the views.
    Get<MainHubInitialViewSetter>().SetNextView("MainHubView");
    ReloadGameScene();
    EXPECT_EQ(Open("views") + Open("popups"), R"(["MainHubView"][])");
    EXPECT_FALSE(Get<MainHubInitialViewSetter>().HasNextView());
}

TEST_F(MainHub, AViewLeftForItThatCannotOpenCostsOnlyItself) {
    // The unknown view ends in a message, and the popup left beside it must still open.
    Get<MainHubInitialViewSetter>().SetNextView("NoSuchView");
    Get<MainHubInitialPopupSetter>().SetNextPopup("LoadingPopup");
    ReloadGameScene();
    Play("allow-error NoSuchView\nwait This could not open\ntap OK");
    EXPECT_EQ(Open("views") + Open("popups"), R"(["MainHubView"]["LoadingPopup"])");
}

} // namespace
} // namespace Duskmere::Testing
