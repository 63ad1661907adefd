#pragma once

#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// The view model of a screen that only shows what its template holds, such as the loading popup.
class StaticScreenViewModel final : public ViewModelBase {};

} // namespace Duskmere
