#pragma once

#include "platform/core/Object.h"
#include "ui/Namespaces.h"

#include <memory>

namespace Duskmere {

/// The base of what a caller hands to the screen that it opens.
class IScreenData : public Object {};

/// Null for a screen that takes nothing.
using ScreenDataPtr = std::shared_ptr<IScreenData>;

} // namespace Duskmere
