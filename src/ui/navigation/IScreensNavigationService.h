#pragma once

#include "platform/core/ReportedError.h"
#include "ui/screens/IScreenData.h"
#include "ui/screens/ScreenAnimations.h"

#include <string>

namespace Duskmere {

/// A screen whose file cannot be read. The player has been told, and asking for it again would fail the same way.
class UnreadableScreenError final : public Platform::ReportedError {
public:
    using ReportedError::ReportedError;
};

/// How every feature opens and closes screens. A screen's id is the name of its template. Asking for the impossible,
/// such as a popup without a view, throws.
class IScreensNavigationService {
public:
    virtual ~IScreensNavigationService() = default;

    /// Throws when no view is open.
    virtual std::string CurrentView() const = 0;
    virtual void PopAllViews() = 0;
    /// Replaces the current view, if there is one.
    virtual void SetView(const std::string& viewId, ScreenEnterAnimationType enterAnimationType,
                         ScreenExitAnimationType exitAnimationType, ScreenDataPtr screenData = nullptr) = 0;
    virtual void PushView(const std::string& viewId, ScreenEnterAnimationType animationType,
                          ScreenDataPtr screenData = nullptr) = 0;
    /// The callback runs once the view is gone.
    virtual void PopView(ScreenExitAnimationType animationType,
                         OnExitAnimationFinishedDelegate animationFinishedCallback = nullptr) = 0;
    virtual void SetViewCheckpoint(const std::string& checkpointId) = 0;
    virtual void PopViewToCheckpoint(const std::string& checkpointId, ScreenExitAnimationType exitAnimationType) = 0;
    virtual bool HasViewCheckpoint(const std::string& checkpointId) const = 0;

    /// Over the current view. With `onTop`, the popup beneath stays in sight.
    virtual void PushPopup(const std::string& popupId, bool onTop, ScreenEnterAnimationType animationType,
                           ScreenDataPtr screenData = nullptr,
                           PopupBlockerTransparency transparency = PopupBlockerTransparency::Transparent,
                           bool blurBackground = true, bool disablePopupBlocker = false) = 0;
    virtual void PopPopup(ScreenExitAnimationType animationType,
                          OnExitAnimationFinishedDelegate animationFinishedCallback = nullptr) = 0;
    virtual void SetPopupCheckpoint(const std::string& checkpointId) = 0;
    virtual void PopPopupToCheckpoint(const std::string& checkpointId, ScreenExitAnimationType exitAnimationType) = 0;
    virtual bool HasPopupsOpened() const = 0;

    /// Over every view and the bars. A lower priority lies in front.
    virtual void PushOverallPopup(const std::string& popupId, ScreenEnterAnimationType animationType,
                                  ScreenDataPtr screenData, int priority,
                                  PopupBlockerTransparency transparency = PopupBlockerTransparency::Transparent,
                                  bool removeBackgroundBlocker = false, bool blurBackground = true) = 0;
    virtual void PopOverallPopup(const std::string& overallPopupId, ScreenExitAnimationType animationType) = 0;
    virtual void ShowLoadingPopup() = 0;
    virtual void HideLoadingPopup() = 0;

    /// Toasts show one at a time, and always fade in.
    virtual void PushToast(const std::string& toastId, bool onTop, ScreenEnterAnimationType animationType,
                           ScreenDataPtr screenData,
                           PopupBlockerTransparency transparency = PopupBlockerTransparency::Transparent,
                           bool blurBackground = true) = 0;
};

} // namespace Duskmere
