#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Node.h"

namespace Duskmere {

/// An inactive instance of the template "Narrative/<name>", under that name; empty when there is no such template.
Handle<Node> InstantiateDialog(const std::string& name, Node& parent);

} // namespace Duskmere
