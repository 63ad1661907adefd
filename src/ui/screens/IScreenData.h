#pragma once

#include "platform/core/Object.h"
#include "platform/core/SourceLocation.h"
#include "ui/Namespaces.h"

#include <memory>

namespace Duskmere {

/// The base of what a caller hands to the screen that it opens. One written in an asset knows where.
class IScreenData : public Object, public Authored {};

/// Null for a screen that takes nothing.
using ScreenDataPtr = std::shared_ptr<IScreenData>;

} // namespace Duskmere
