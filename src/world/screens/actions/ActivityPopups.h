#pragma once

#include "databinding/Bindables.h"
#include "ui/Namespaces.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

class IScreensNavigationService;

/// Opens the popup through which a subscription or an invitation is played. Empty for every other activity.
std::shared_ptr<ICommand> ActivityPopupCommand(const Handle<const SimActionData>& activity,
                                               const LocationId& locationId,
                                               Handle<IScreensNavigationService> navigation);

} // namespace Duskmere
