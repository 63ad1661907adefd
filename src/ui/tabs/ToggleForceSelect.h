#pragma once

#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Gives the toggle on its node the keyboard's selection when it starts.
class ToggleForceSelect final : public Component {
    void OnStart() override;
};

} // namespace Duskmere
