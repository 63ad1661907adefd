#pragma once

#include "ui/hubqueue/MainHubQueuers.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

class MainHubInitialPopupSetter;
class MainHubInitialViewSetter;

/// Screens by id, in the order that they open.
struct ScreenIds {
    std::vector<std::string> Views;
    std::vector<std::string> Popups;
};

/// The screens that wait for the player to come back to the hub. Lower priorities are pushed first, so of views and
/// popups the highest is seen first, and of toasts the lowest.
class MainHubPopupOpener final : public Object {
public:
    explicit MainHubPopupOpener(Handle<IScreensNavigationService> screensNavigationService);

    /// A registered queuer has collected something.
    Signal<> ScreenQueued;

    void QueueView(int priority, std::string viewId, ScreenEnterAnimationType animationType, ScreenDataPtr screenData);
    void QueuePopup(int priority, std::string popupId, bool onTop, ScreenEnterAnimationType animationType,
                    ScreenDataPtr screenData);
    void QueueToast(int priority, std::string toastId, bool onTop, ScreenEnterAnimationType animationType,
                    ScreenDataPtr screenData);

    /// What the hub opens as the game scene starts: itself, the view and the popup left for it, and then what waits
    /// here or with the view queuers.
    ScreenIds ScreensAtHubStart(const MainHubInitialViewSetter& viewSetter,
                                const MainHubInitialPopupSetter& popupSetter) const;

    /// A screen whose file cannot be read leaves the queue, and the others still open. When a push fails otherwise,
    /// that screen and those after it stay queued, to be tried at the next return to the hub.
    void PushAllViews();
    void PushAllPopups();
    void PushAllToasts();

    void AddViewQueuer(Handle<IMainHubViewQueuer> queuer);
    void RemoveViewQueuer(const Handle<IMainHubViewQueuer>& queuer);
    void AddPopupQueuer(Handle<IMainHubPopupQueuer> queuer);
    void RemovePopupQueuer(const Handle<IMainHubPopupQueuer>& queuer);
    void AddToastQueuer(Handle<IMainHubToastQueuer> queuer);
    void RemoveToastQueuer(const Handle<IMainHubToastQueuer>& queuer);

private:
    struct ScreenData {
        int Priority;
        std::string ScreenId;
        bool OnTop;
        ScreenEnterAnimationType AnimationType;
        ScreenDataPtr Data;
    };

    template <class Queuer>
    struct Registration {
        Handle<Queuer> Source;
        Subscription Listening;
    };

    static void PushInOrder(std::vector<ScreenData>& screens, const std::function<void(const ScreenData&)>& push);
    Subscription Relay(Signal<>& rewardAdded);

    Handle<IScreensNavigationService> _screensNavigationService;
    std::vector<ScreenData> _popupsToOpen;
    std::vector<ScreenData> _viewsToOpen;
    std::vector<ScreenData> _toastsToOpen;
    std::vector<Registration<IMainHubPopupQueuer>> _popupQueuers;
    std::vector<Registration<IMainHubViewQueuer>> _viewsQueuers;
    std::vector<Registration<IMainHubToastQueuer>> _toastQueuers;
};

} // namespace Duskmere
