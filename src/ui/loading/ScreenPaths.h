#pragma once

#include <string>
#include <string_view>

namespace Duskmere {

/// Where the template of a screen lies, by the id that it is opened with.
std::string ViewTemplatePath(std::string_view viewId);
std::string PopupTemplatePath(std::string_view popupId);
std::string ToastTemplatePath(std::string_view toastId);

} // namespace Duskmere
