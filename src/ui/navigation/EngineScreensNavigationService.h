/*
 * Implements the navigation interface over three managers and a message queue, which it reaches
 * through handles given to the constructor. It keeps no record of open screens itself: the current
 * view, the checkpoints and the open popups are asked of the managers each time.
 */
#pragma once

#include "platform/core/Handle.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

// Forward declarations are enough for the handles below, and spare users of this header the
// managers' own headers; the source file includes those.
class IGenericMessagePopupQueue;
class IPopupsManager;
class IToastsManager;
class IViewsManager;

/// Hands each request to the stack that it concerns. A screen that cannot open costs only itself: the player is told
/// so here, whoever asked for it, and the request throws a `ReportedError` with the cause, for the asker to lead on.
class EngineScreensNavigationService final : public Object, public IScreensNavigationService {
public:
    EngineScreensNavigationService(Handle<IViewsManager> viewsManager, Handle<IPopupsManager> popupsManager,
                                   Handle<IToastsManager> toastsManager, Handle<IGenericMessagePopupQueue> messages);

    std::string CurrentView() const override;
    void PopAllViews() override;
    // The interface's default arguments do not carry over to these overrides. A call through
    // IScreensNavigationService can leave out the screen data, while one through this class has to
    // pass every argument.
    void SetView(const std::string& viewId, ScreenEnterAnimationType enterAnimationType,
                 ScreenExitAnimationType exitAnimationType, ScreenDataPtr screenData) override;
    void PushView(const std::string& viewId, ScreenEnterAnimationType animationType, ScreenDataPtr screenData) override;
    void PopView(ScreenExitAnimationType animationType, OnExitAnimationFinishedDelegate callback) override;
    void SetViewCheckpoint(const std::string& checkpointId) override;
    void PopViewToCheckpoint(const std::string& checkpointId, ScreenExitAnimationType exitAnimationType) override;
    bool HasViewCheckpoint(const std::string& checkpointId) const override;

    void PushPopup(const std::string& popupId, bool onTop, ScreenEnterAnimationType animationType,
                   ScreenDataPtr screenData, PopupBlockerTransparency transparency, bool blurBackground,
                   bool disablePopupBlocker) override;
    void PopPopup(ScreenExitAnimationType animationType, OnExitAnimationFinishedDelegate callback) override;
    void SetPopupCheckpoint(const std::string& checkpointId) override;
    void PopPopupToCheckpoint(const std::string& checkpointId, ScreenExitAnimationType exitAnimationType) override;
    bool HasPopupsOpened() const override;

    void PushOverallPopup(const std::string& popupId, ScreenEnterAnimationType animationType, ScreenDataPtr screenData,
                          int priority, PopupBlockerTransparency transparency, bool removeBackgroundBlocker,
                          bool blurBackground) override;
    void PopOverallPopup(const std::string& overallPopupId, ScreenExitAnimationType animationType) override;
    // Shows and hides one popup under a fixed id, so callers need not know its name or its
    // options.
    void ShowLoadingPopup() override;
    void HideLoadingPopup() override;

    void PushToast(const std::string& toastId, bool onTop, ScreenEnterAnimationType animationType,
                   ScreenDataPtr screenData, PopupBlockerTransparency transparency, bool blurBackground) override;

private:
    Handle<IViewsManager> _viewsManager;
    Handle<IPopupsManager> _popupsManager;
    Handle<IToastsManager> _toastsManager;
    // Used by the opening requests alone, to tell the player of a failure.
    Handle<IGenericMessagePopupQueue> _messages;
};

} // namespace Duskmere
