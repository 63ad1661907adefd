#pragma once

#include "platform/core/Object.h"
#include "platform/core/SourceLocation.h"
#include "ui/Namespaces.h"

#include <exception>
#include <functional>
#include <memory>

namespace Duskmere {

/// The base of what a caller hands to the screen that it opens. One written in an asset knows where.
class IScreenData : public Object, public Authored {
public:
    /// Runs when the screen is given up, since a part of it failed as it started: the player has been told, and the
    /// screen has closed. The failure is a `ReportedError`.
    std::function<void(const std::exception_ptr&)> OnGivenUp;
};

/// Null for a screen that takes nothing.
using ScreenDataPtr = std::shared_ptr<IScreenData>;

} // namespace Duskmere
