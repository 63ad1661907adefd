/*
 * Holds views, popups and toasts in three queues until the matching push method is called. Each
 * push method first asks its registered queuers to add what they have collected, then sorts the
 * queue and empties it into the navigation service. Queuers are held by handle and looked up again
 * at each use, so one that has gone is passed over. View and popup queuers also have their
 * RewardAdded signal passed on as ScreenQueued, while the Queue methods themselves raise nothing.
 */
#include "ui/hubqueue/MainHubPopupOpener.h"

#include "platform/core/Sorting.h"
#include "ui/hubqueue/MainHubInitialSetters.h"

namespace Duskmere {

namespace {

// Erasing a registration also drops the subscription stored in it. A queuer that was added twice
// loses both entries.
template <class Registrations, class Queuer>
void Unregister(Registrations& registrations, const Handle<Queuer>& queuer) {
    std::erase_if(registrations, [&](const auto& registration) { return registration.Source == queuer; });
}

template <class Registrations, class Queuer>
void AskEach(const Registrations& registrations, void (Queuer::*queue)()) {
    // Counting by index stays valid if a queuer registers another while it is asked, which may
    // reallocate the vector; the newcomer is then asked in the same pass.
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        if (const auto queuer = registrations[i].Source.Lock()) {
            std::invoke(queue, *queuer);
        }
    }
}

} // namespace

MainHubPopupOpener::MainHubPopupOpener(Handle<IScreensNavigationService> screensNavigationService)
    : _screensNavigationService(std::move(screensNavigationService)) {}

void MainHubPopupOpener::QueueView(int priority, std::string viewId, ScreenEnterAnimationType animationType,
                                   ScreenDataPtr screenData) {
    // Views have no use for OnTop: PushAllViews does not pass it on.
    _viewsToOpen.push_back({priority, std::move(viewId), false, animationType, std::move(screenData)});
}

void MainHubPopupOpener::QueuePopup(int priority, std::string popupId, bool onTop,
                                    ScreenEnterAnimationType animationType, ScreenDataPtr screenData) {
    _popupsToOpen.push_back({priority, std::move(popupId), onTop, animationType, std::move(screenData)});
}

void MainHubPopupOpener::QueueToast(int priority, std::string toastId, bool onTop,
                                    ScreenEnterAnimationType animationType, ScreenDataPtr screenData) {
    _toastsToOpen.push_back({priority, std::move(toastId), onTop, animationType, std::move(screenData)});
}

// Only looks, and leaves the queues as they are: view queuers are asked through ViewsToQueue, not
// QueueViews, so nothing is queued twice when the views are pushed later.
ScreenIds MainHubPopupOpener::ScreensAtHubStart(const MainHubInitialViewSetter& viewSetter,
                                                const MainHubInitialPopupSetter& popupSetter) const {
    ScreenIds ids{.Views = {MainHubInitialViewSetter::DefaultInitialView}};
    const auto add = [](std::vector<std::string>& to, const std::string& id) {
        if (!id.empty()) {
            to.push_back(id);
        }
    };
    // ViewOverHub gives an empty id when the next view is the hub itself, so the hub is not listed
    // a second time.
    add(ids.Views, viewSetter.ViewOverHub().Id);
    add(ids.Popups, popupSetter.NextPopup().Id);
    for (const auto& registration : _viewsQueuers) {
        if (const auto queuer = registration.Source.Lock()) {
            std::ranges::move(queuer->ViewsToQueue(), std::back_inserter(ids.Views));
        }
    }
    std::ranges::transform(_viewsToOpen, std::back_inserter(ids.Views), &ScreenData::ScreenId);
    std::ranges::transform(_popupsToOpen, std::back_inserter(ids.Popups), &ScreenData::ScreenId);
    return ids;
}

void MainHubPopupOpener::PushAllViews() {
    // Asking comes before the sort, so that what the queuers add now takes its place by priority
    // among the views already waiting.
    AskEach(_viewsQueuers, &IMainHubViewQueuer::QueueViews);
    PushInOrder(_viewsToOpen, [this](const ScreenData& view) {
        _screensNavigationService->PushView(view.ScreenId, view.AnimationType, view.Data);
    });
}

void MainHubPopupOpener::PushAllPopups() {
    AskEach(_popupQueuers, &IMainHubPopupQueuer::QueuePopups);
    PushInOrder(_popupsToOpen, [this](const ScreenData& popup) {
        _screensNavigationService->PushPopup(popup.ScreenId, popup.OnTop, popup.AnimationType, popup.Data);
    });
}

void MainHubPopupOpener::PushAllToasts() {
    AskEach(_toastQueuers, &IMainHubToastQueuer::QueueToasts);
    PushInOrder(_toastsToOpen, [this](const ScreenData& toast) {
        _screensNavigationService->PushToast(toast.ScreenId, toast.OnTop, toast.AnimationType, toast.Data);
    });
}

void MainHubPopupOpener::AddViewQueuer(Handle<IMainHubViewQueuer> queuer) {
    // The handle is copied, not moved, because the second initialiser still reads it. The queuer
    // must be alive here, since its signal is dereferenced.
    _viewsQueuers.push_back({queuer, Relay(queuer->RewardAdded)});
}

void MainHubPopupOpener::RemoveViewQueuer(const Handle<IMainHubViewQueuer>& queuer) {
    Unregister(_viewsQueuers, queuer);
}

void MainHubPopupOpener::AddPopupQueuer(Handle<IMainHubPopupQueuer> queuer) {
    _popupQueuers.push_back({queuer, Relay(queuer->RewardAdded)});
}

void MainHubPopupOpener::RemovePopupQueuer(const Handle<IMainHubPopupQueuer>& queuer) {
    Unregister(_popupQueuers, queuer);
}

void MainHubPopupOpener::AddToastQueuer(Handle<IMainHubToastQueuer> queuer) {
    // Toast queuers have no RewardAdded signal, so the subscription stays empty.
    _toastQueuers.push_back({std::move(queuer), {}});
}

void MainHubPopupOpener::RemoveToastQueuer(const Handle<IMainHubToastQueuer>& queuer) {
    Unregister(_toastQueuers, queuer);
}

// Priorities 5, 1 and 3 are pushed as 1, 3, 5, and equal ones keep the order in which they were
// queued. The sort runs once, so a screen queued during a push goes to the end whatever its
// priority, and is still pushed in this loop.
void MainHubPopupOpener::PushInOrder(std::vector<ScreenData>& screens,
                                     const std::function<void(const ScreenData&)>& push) {
    StableSortBy(screens, &ScreenData::Priority);
    while (!screens.empty()) {
        // A copy, since the screen may queue another as it opens.
        const ScreenData screen = screens.front();
        try {
            push(screen);
        } catch (const UnreadableScreenError&) {
            // It would only fail again at each return to the hub, and hold back those behind it.
        }
        // Erasing only after the push keeps a screen at the front if another kind of exception
        // leaves the loop. The front is still the pushed screen, because queuing only appends.
        screens.erase(screens.begin());
    }
}

// The callback captures this opener, and the returned subscription is kept in the queuer's
// registration, so relaying lasts as long as that entry.
Subscription MainHubPopupOpener::Relay(Signal<>& rewardAdded) {
    return rewardAdded.Subscribe(this, [this] { ScreenQueued.Raise(); });
}

} // namespace Duskmere
