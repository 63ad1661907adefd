/*
 * Appends a screen's id, unchecked, to the folder of its kind: the view MainHubView gives
 * UI/Views/MainHubView.
 */
#include "ui/loading/ScreenPaths.h"

namespace Duskmere {

std::string ViewTemplatePath(std::string_view viewId) {
    return "UI/Views/" + std::string(viewId);
}

std::string PopupTemplatePath(std::string_view popupId) {
    return "UI/Popups/" + std::string(popupId);
}

std::string ToastTemplatePath(std::string_view toastId) {
    return "UI/Toasts/" + std::string(toastId);
}

} // namespace Duskmere
