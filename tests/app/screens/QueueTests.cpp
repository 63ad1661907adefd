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

struct RewardQueuer final : Object, IMainHubViewQueuer {
    explicit RewardQueuer(MainHubPopupOpener& opener) : Opener(opener) {}
    void QueueViews() override {
        if (std::exchange(HasReward, false)) {
            Opener.QueueView(-1, "OtherView", Enter::None, nullptr);
        }
    }
    std::vector<std::string> ViewsToQueue() const override { return HasReward ? Names{"OtherView"} : Names{}; }

    MainHubPopupOpener& Opener;
    bool HasReward = true;
};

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
    for (const auto& [leftForTheHub, opened] :
         {std::pair{"HomeView", Names{"MainHubView", "HomeView", "OtherView", "PlainView"}},
          {MainHubInitialViewSetter::DefaultInitialView, Names{"MainHubView", "OtherView", "PlainView"}}}) {
        views->SetNextView(leftForTheHub);
        const ScreenIds screens = opener.ScreensAtHubStart(*views, *popups);
        EXPECT_EQ(screens.Views, opened);
        EXPECT_EQ(screens.Popups, (Names{"PlainPopup", "OtherPopup"}));
    }

    Open({"HomeView"});
    opener.PushAllViews();
    opener.PushAllPopups();
    views->ClearNextView();
    popups->ClearNextPopup();
    const ScreenIds screens = opener.ScreensAtHubStart(*views, *popups);
    EXPECT_EQ(screens.Views, Names{"MainHubView"});
    EXPECT_EQ(screens.Popups, Names{});
}

TEST_F(HubQueue, AFailedPushKeepsWhatWasNotPushedAndRepeatsNothing) {
    auto& opener = Get<MainHubPopupOpener>();
    opener.QueuePopup(0, "PlainPopup", true, Enter::None, nullptr);
    EXPECT_THROW(opener.PushAllPopups(), ReportedError);

    Open({"HomeView"});
    opener.QueuePopup(1, "NoSuchPopup", true, Enter::None, nullptr);
    EXPECT_THROW(opener.PushAllPopups(), ReportedError);
    EXPECT_THROW(opener.PushAllPopups(), ReportedError);
    EXPECT_EQ(Popups(), Names{"PlainPopup"});
    EXPECT_THAT(Logs.TakeErrors(),
                ElementsAre("There should be at least one view", HasSubstr("NoSuchPopup"), HasSubstr("NoSuchPopup")));
}

using MessageQueue = ScreensTest;

TEST_F(MessageQueue, MessagesShowOneAtATimeAndEachCloseActionRunsBeforeTheNext) {
    BindMessagePopup(Services());
    const auto queue = Services().Resolve<IGenericMessagePopupQueue>();
    Names story;
    queue->AfterMessages([&] { story.emplace_back("none up"); });
    queue->PushMessage("First", "", [&] {
        story.emplace_back("closed");
        queue->PushMessage("Third", "");
    });
    queue->AfterMessages([&] { story.emplace_back("after the first"); });
    queue->PushMessage("Second", "");

    const auto popup = Scenes().FindComponent<GenericMessagePopup>();
    while (popup->IsVisible()) {
        story.push_back(popup->Title);
        popup->ConfirmCommand->Execute();
    }
    popup->ConfirmCommand->Execute();
    EXPECT_EQ(story, (Names{"none up", "First", "closed", "after the first", "Second", "Third"}));
}

} // namespace
} // namespace Duskmere::Testing
