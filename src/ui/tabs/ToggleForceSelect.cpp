/*
 * Selects the Toggle on its own node, which must have one.
 */
#include "ui/tabs/ToggleForceSelect.h"

#include "platform/scene/Node.h"
#include "platform/widgets/controls/Toggle.h"

namespace Duskmere {

void ToggleForceSelect::OnStart() {
    GetNode().GetComponent<Toggle>()->Select();
}

} // namespace Duskmere
