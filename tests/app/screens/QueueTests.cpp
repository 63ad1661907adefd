/*
 * Tests two queues that decide what opens when: the hub's queue of views and popups, and the queue
 * of message popups. Hub tests queue screens by priority, push them, and compare the resulting
 * stacks, also after a popup has failed to open. The message test writes callbacks and shown
 * titles into one list, so that their order can be read off it.
 */
#include "app/screens/ScreensTest.h"
#include "platform/core/ReportedError.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "ui/messages/GenericMessagePopup.h"
#include "ui/messages/GenericMessagePopupQueue.h"

namespace Duskmere::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using HubQueue = StacksTest;

// A queuer with a single reward to show. Naming the view ahead leaves the reward in place, while
// queueing uses it up.
struct RewardQueuer final : Object, IMainHubViewQueuer {
    explicit RewardQueuer(MainHubPopupOpener& opener) : Opener(opener) {}
    void QueueViews() override {
        // The exchange clears the flag as it reads it, so a second request queues nothing.
        if (std::exchange(HasReward, false)) {
            Opener.QueueView(-1, "OtherView", Enter::None, nullptr);
        }
    }
    std::vector<std::string> ViewsToQueue() const override { return HasReward ? Names{"OtherView"} : Names{}; }

    MainHubPopupOpener& Opener;
    bool HasReward = true;
};

// Priorities 0, -3 and -1 are pushed from lowest to highest: HomeView, OtherView, then PlainView
// on top. Names in parentheses are views hidden beneath another.
TEST_F(HubQueue, TheHighestPriorityEndsOnTopAndQueuersAreAskedWhileRegistered) {
    auto& opener = Get<MainHubPopupOpener>();
    const auto queuer = std::make_shared<RewardQueuer>(opener);
    int signals = 0;
    const Subscription listening = opener.ScreenQueued.Subscribe([&] { ++signals; });
    opener.AddViewQueuer(queuer);
    opener.QueueView(0, "PlainView", Enter::None, nullptr);
    opener.QueueView(-3, "HomeView", Enter::None, nullptr);
    queuer->RewardAdded.Raise();
    opener.PushAllViews();

    opener.RemoveViewQueuer(queuer);
    // Raised after the queuer was removed, so it must not be heard: one signal is expected in all,
    // though the reward is raised twice.
    queuer->RewardAdded.Raise();
    opener.PushAllViews();
    EXPECT_EQ(Views(), (Names{"(HomeView)", "(OtherView)", "PlainView"}));
    EXPECT_EQ(signals, 1);
}

TEST_F(HubQueue, WhatTheHubOpensAsItStartsIsNamedAheadUntilItIsPushed) {
    auto& opener = Get<MainHubPopupOpener>();
    const auto queuer = std::make_shared<RewardQueuer>(opener);
    opener.AddViewQueuer(queuer);
    opener.QueueView(0, "PlainView", Enter::None, nullptr);
    opener.QueuePopup(0, "OtherPopup", false, Enter::None, nullptr);
    const auto views = std::make_shared<MainHubInitialViewSetter>();
    const auto popups = std::make_shared<MainHubInitialPopupSetter>();
    popups->SetNextPopup("PlainPopup");
    // Asking for the screens ahead takes nothing from the queue, so both rounds see the same one.
    // HomeView is named right after the hub, the default view adds no name, and OtherView at -1
    // precedes PlainView at 0.
    for (const auto& [leftForTheHub, opened] :
         {std::pair{"HomeView", Names{"MainHubView", "HomeView", "OtherView", "PlainView"}},
          {MainHubInitialViewSetter::DefaultInitialView, Names{"MainHubView", "OtherView", "PlainView"}}}) {
        views->SetNextView(leftForTheHub);
        const ScreenIds screens = opener.ScreensAtHubStart(*views, *popups);
        EXPECT_EQ(screens.Views, opened);
        EXPECT_EQ(screens.Popups, (Names{"PlainPopup", "OtherPopup"}));
    }

    // A popup needs a view to open over. Once both queues are pushed and both setters cleared,
    // only the hub itself is left to name.
    Open({"HomeView"});
    opener.PushAllViews();
    opener.PushAllPopups();
    views->ClearNextView();
    popups->ClearNextPopup();
    const ScreenIds screens = opener.ScreensAtHubStart(*views, *popups);
    EXPECT_EQ(screens.Views, Names{"MainHubView"});
    EXPECT_EQ(screens.Popups, Names{});
}

/// A popup of the hub's queue that fails to open, with another queued behind it.
struct FailedPush {
    const char* Kind;
    const char* Popup;
    /// Whether a view is open to push it over at the first two returns to the hub.
    bool HasView;
    /// The popups open once a view is there and the hub has been returned to again.
    Names Opened;
    /// Errors logged, one a failure.
    std::size_t Logged;
};

// GoogleTest prints a failing row through this operator.
std::ostream& operator<<(std::ostream& out, const FailedPush& row) {
    return out << row.Kind;
}

class FailedHubPopup : public HubQueue, public testing::WithParamInterface<FailedPush> {};

TEST_P(FailedHubPopup, LeavesTheQueueOnlyWhenItsFileCannotBeRead) {
    auto& opener = Get<MainHubPopupOpener>();
    if (GetParam().HasView) {
        Open({"HomeView"});
    }
    opener.QueuePopup(0, GetParam().Popup, true, Enter::None, nullptr);
    opener.QueuePopup(1, "PlainPopup", true, Enter::None, nullptr);
    // The error is swallowed so that the next return shows what the queue has kept. A popup whose
    // file fails is dropped after one logged error. One that lacks a view stays, fails again on
    // the second return, and so logs two.
    for (int returns = 0; returns < 2; ++returns) {
        try {
            opener.PushAllPopups();
        } catch (const ReportedError&) {
        }
    }
    if (!GetParam().HasView) {
        Open({"HomeView"});
    }
    // By now each row has a view, so whatever was kept must open, with PlainPopup last because of
    // its higher priority.
    opener.PushAllPopups();
    EXPECT_EQ(Popups(), GetParam().Opened);
    EXPECT_EQ(Logs.TakeErrors().size(), GetParam().Logged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailedHubPopup,
                         testing::Values(FailedPush{"UnreadableFile", "UnreadablePopup", true, {"PlainPopup"}, 1},
                                         FailedPush{"NoFile", "NoSuchPopup", true, {"PlainPopup"}, 1},
                                         FailedPush{"NoView", "OtherPopup", false, {"OtherPopup", "PlainPopup"}, 2}),
                         [](const auto& row) { return std::string(row.param.Kind); });

using MessageQueue = ScreensTest;

TEST_F(MessageQueue, MessagesShowOneAtATimeAndEachCloseActionRunsBeforeTheNext) {
    BindMessagePopup(Services());
    const auto queue = Services().Resolve<IGenericMessagePopupQueue>();
    Names story;
    // With no message up, the action runs at once and becomes the first entry.
    queue->AfterMessages([&] { story.emplace_back("none up"); });
    queue->PushMessage("First", "", [&] {
        story.emplace_back("closed");
        // Pushed while First is closing, but Second is already waiting by then, so Third comes
        // last.
        queue->PushMessage("Third", "");
    });
    // Waits only for messages pushed before it, so it runs between First and Second.
    queue->AfterMessages([&] { story.emplace_back("after the first"); });
    queue->PushMessage("Second", "");

    const auto popup = Scenes().FindComponent<GenericMessagePopup>();
    while (popup->IsVisible()) {
        story.push_back(popup->Title);
        popup->ConfirmCommand->Execute();
    }
    // One more confirmation with nothing up must add no entry.
    popup->ConfirmCommand->Execute();
    EXPECT_EQ(story, (Names{"none up", "First", "closed", "after the first", "Second", "Third"}));
}

} // namespace
} // namespace Duskmere::Testing
