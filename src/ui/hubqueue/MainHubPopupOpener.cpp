#include "ui/hubqueue/MainHubPopupOpener.h"

#include "platform/core/Sorting.h"

namespace Duskmere {

namespace {

template <class Registrations, class Queuer>
void Unregister(Registrations& registrations, const Handle<Queuer>& queuer) {
    std::erase_if(registrations, [&](const auto& registration) { return registration.Source == queuer; });
}

template <class Registrations, class Queuer>
void AskEach(const Registrations& registrations, void (Queuer::*queue)()) {
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        if (const auto queuer = registrations[i].Source.Lock()) {
            std::invoke(queue, *queuer);
        }
    }
}

template <class Registrations, class Queuer>
std::vector<std::string> CollectFrom(const Registrations& registrations,
                                     std::vector<std::string> (Queuer::*toQueue)() const) {
    std::vector<std::string> ids;
    for (const auto& registration : registrations) {
        if (const auto queuer = registration.Source.Lock()) {
            std::ranges::move(std::invoke(toQueue, *queuer), std::back_inserter(ids));
        }
    }
    return ids;
}

} // namespace

MainHubPopupOpener::MainHubPopupOpener(Handle<IScreensNavigationService> screensNavigationService)
    : _screensNavigationService(std::move(screensNavigationService)) {}

void MainHubPopupOpener::QueueView(int priority, std::string viewId, ScreenEnterAnimationType animationType,
                                   ScreenDataPtr screenData) {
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

std::vector<std::string> MainHubPopupOpener::ViewsToCome() const {
    std::vector<std::string> ids = CollectFrom(_viewsQueuers, &IMainHubViewQueuer::ViewsToQueue);
    std::ranges::transform(_viewsToOpen, std::back_inserter(ids), &ScreenData::ScreenId);
    return ids;
}

std::vector<std::string> MainHubPopupOpener::PopupsToCome() const {
    std::vector<std::string> ids = CollectFrom(_popupQueuers, &IMainHubPopupQueuer::PopupsToQueue);
    std::ranges::transform(_popupsToOpen, std::back_inserter(ids), &ScreenData::ScreenId);
    return ids;
}

void MainHubPopupOpener::PushAllViews() {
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
    _toastQueuers.push_back({std::move(queuer), {}});
}

void MainHubPopupOpener::RemoveToastQueuer(const Handle<IMainHubToastQueuer>& queuer) {
    Unregister(_toastQueuers, queuer);
}

void MainHubPopupOpener::PushInOrder(std::vector<ScreenData>& screens,
                                     const std::function<void(const ScreenData&)>& push) {
    StableSortBy(screens, &ScreenData::Priority);
    while (!screens.empty()) {
        // A copy, since the screen may queue another as it opens.
        push(ScreenData(screens.front()));
        screens.erase(screens.begin());
    }
}

Subscription MainHubPopupOpener::Relay(Signal<>& rewardAdded) {
    return rewardAdded.Subscribe(this, [this] { ScreenQueued.Raise(); });
}

} // namespace Duskmere
