/*
 * Forwards each navigation request to the manager of views, popups or toasts, and packs the loose
 * parameters into that manager's options. Requests that open a screen run inside the Opening
 * helper, which passes a failure to GiveUp and then throws a reported error to the asker. Closing
 * and checkpoint requests go straight through, so whatever they throw reaches the caller
 * unchanged. The loading popup is built from this class's own requests for overall popups.
 */
#include "ui/navigation/EngineScreensNavigationService.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "platform/assets/Asset.h"
#include "platform/core/ReportedError.h"
#include "ui/messages/GivingUp.h"
#include "ui/stacks/ScreensManagers.h"

namespace Duskmere {

namespace {

/// Opens a screen; one that cannot open is told of once, and then reported to the asker.
template <class Open>
void Opening(IGenericMessagePopupQueue& messages, Open&& open) {
    try {
        std::forward<Open>(open)();
    } catch (const Platform::ReportedError&) {
        // Goes on as it is, so that it keeps its type and no second message is queued. That covers
        // a screen that opens another while it opens itself: the inner Opening has told the player
        // already.
        throw;
    } catch (const Platform::AssetError& failure) {
        // GiveUp comes before the throw, while `std::current_exception` still holds the original
        // failure; the error thrown next carries only its text.
        GiveUp(messages, GivenUp::Screen, std::current_exception());
        throw UnreadableScreenError(failure.what());
    } catch (const std::exception& failure) {
        // Other failures get the same message but the plain base type, so an asker that catches
        // UnreadableScreenError does not take them for a file that cannot be read.
        GiveUp(messages, GivenUp::Screen, std::current_exception());
        throw Platform::ReportedError(failure.what());
    }
}

} // namespace

EngineScreensNavigationService::EngineScreensNavigationService(Handle<IViewsManager> viewsManager,
                                                               Handle<IPopupsManager> popupsManager,
                                                               Handle<IToastsManager> toastsManager,
                                                               Handle<IGenericMessagePopupQueue> messages)
    : _viewsManager(std::move(viewsManager)), _popupsManager(std::move(popupsManager)),
      _toastsManager(std::move(toastsManager)), _messages(std::move(messages)) {}

std::string EngineScreensNavigationService::CurrentView() const {
    return _viewsManager->CurrentId();
}

void EngineScreensNavigationService::PopAllViews() {
    _viewsManager->PopAll();
}

void EngineScreensNavigationService::SetView(const std::string& viewId, ScreenEnterAnimationType enterAnimationType,
                                             ScreenExitAnimationType exitAnimationType, ScreenDataPtr screenData) {
    // Opening calls the lambda before it returns, so the lambda can capture by reference and move
    // the screen data out of the parameter.
    Opening(*_messages, [&] {
        // Takes two animations, one for the view that comes in and one for the view that it
        // replaces.
        _viewsManager->Set(viewId, std::move(screenData),
                           {.DisableBackgroundBlocker = true,
                            .EnterAnimationType = enterAnimationType,
                            .ExitAnimationType = exitAnimationType});
    });
}

void EngineScreensNavigationService::PushView(const std::string& viewId, ScreenEnterAnimationType animationType,
                                              ScreenDataPtr screenData) {
    Opening(*_messages, [&] {
        // The background blocker is off for views, here as in SetView; the interface gives the
        // caller no say in it.
        _viewsManager->Push(viewId, std::move(screenData),
                            {.DisableBackgroundBlocker = true, .AnimationType = animationType});
    });
}

void EngineScreensNavigationService::PopView(ScreenExitAnimationType animationType,
                                             OnExitAnimationFinishedDelegate callback) {
    // Not wrapped in Opening: nothing is being opened, so a failure here puts up no message of its
    // own.
    _viewsManager->Pop({.AnimationType = animationType}, std::move(callback));
}

void EngineScreensNavigationService::SetViewCheckpoint(const std::string& checkpointId) {
    _viewsManager->SetCheckpoint(checkpointId);
}

void EngineScreensNavigationService::PopViewToCheckpoint(const std::string& checkpointId,
                                                         ScreenExitAnimationType exitAnimationType) {
    _viewsManager->PopToCheckpoint(checkpointId, {.AnimationType = exitAnimationType});
}

bool EngineScreensNavigationService::HasViewCheckpoint(const std::string& checkpointId) const {
    return _viewsManager->HasViewCheckpoint(checkpointId);
}

void EngineScreensNavigationService::PushPopup(const std::string& popupId, bool onTop,
                                               ScreenEnterAnimationType animationType, ScreenDataPtr screenData,
                                               PopupBlockerTransparency transparency, bool blurBackground,
                                               bool disablePopupBlocker) {
    Opening(*_messages, [&] {
        // For a popup the caller decides about the blocker. The interface's default of false keeps
        // it, so a popup has one unless it is asked to go without.
        _popupsManager->Push(popupId, std::move(screenData),
                             {.DisableBackgroundBlocker = disablePopupBlocker,
                              .AnimationType = animationType,
                              .OnTop = onTop,
                              .Transparency = transparency,
                              .BlurBackground = blurBackground});
    });
}

void EngineScreensNavigationService::PopPopup(ScreenExitAnimationType animationType,
                                              OnExitAnimationFinishedDelegate callback) {
    _popupsManager->Pop({.AnimationType = animationType}, std::move(callback));
}

void EngineScreensNavigationService::SetPopupCheckpoint(const std::string& checkpointId) {
    _popupsManager->SetCheckpoint(checkpointId);
}

void EngineScreensNavigationService::PopPopupToCheckpoint(const std::string& checkpointId,
                                                          ScreenExitAnimationType exitAnimationType) {
    _popupsManager->PopToCheckpoint(checkpointId, {.AnimationType = exitAnimationType});
}

bool EngineScreensNavigationService::HasPopupsOpened() const {
    return _popupsManager->HasPopupsOpened();
}

void EngineScreensNavigationService::PushOverallPopup(const std::string& popupId,
                                                      ScreenEnterAnimationType animationType, ScreenDataPtr screenData,
                                                      int priority, PopupBlockerTransparency transparency,
                                                      bool removeBackgroundBlocker, bool blurBackground) {
    Opening(*_messages, [&] {
        // `removeBackgroundBlocker` sets the same option as `disablePopupBlocker` does in
        // PushPopup. A priority takes the place of `onTop`: a popup with 0 lies in front of one
        // with 1.
        _popupsManager->PushOverall(popupId, std::move(screenData),
                                    {.DisableBackgroundBlocker = removeBackgroundBlocker,
                                     .AnimationType = animationType,
                                     .Priority = priority,
                                     .Transparency = transparency,
                                     .BlurBackground = blurBackground});
    });
}

void EngineScreensNavigationService::PopOverallPopup(const std::string& overallPopupId,
                                                     ScreenExitAnimationType animationType) {
    // Closes by id, where PopPopup takes none: overall popups lie by priority, so the one to close
    // need not be the one pushed last.
    _popupsManager->PopOverall(overallPopupId, animationType);
}

void EngineScreensNavigationService::ShowLoadingPopup() {
    // Goes through PushOverallPopup and so through Opening: if the loading popup itself cannot
    // open, the player is told and the caller gets a reported error.
    PushOverallPopup(GlobalStrings::Popups::LoadingPopup, ScreenEnterAnimationType::FadeIn, nullptr, 0,
                     PopupBlockerTransparency::SemiTransparent, /*removeBackgroundBlocker=*/false,
                     /*blurBackground=*/true);
}

void EngineScreensNavigationService::HideLoadingPopup() {
    // The id has to match the one in ShowLoadingPopup, since it is all that tells the manager
    // which popup to close.
    PopOverallPopup(GlobalStrings::Popups::LoadingPopup, ScreenExitAnimationType::FadeOut);
}

void EngineScreensNavigationService::PushToast(const std::string& toastId, bool onTop,
                                               ScreenEnterAnimationType animationType, ScreenDataPtr screenData,
                                               PopupBlockerTransparency transparency, bool blurBackground) {
    Opening(*_messages, [&] {
        // A toast is pushed with the blocker off, whatever the caller passes for the rest.
        _toastsManager->Push(toastId, std::move(screenData),
                             {.DisableBackgroundBlocker = true,
                              .AnimationType = animationType,
                              .OnTop = onTop,
                              .Transparency = transparency,
                              .BlurBackground = blurBackground});
    });
}

} // namespace Duskmere
