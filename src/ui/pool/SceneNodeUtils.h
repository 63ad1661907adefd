#pragma once

#include "ui/Namespaces.h"

#include <string>

namespace Platform {
class Node;
}

namespace Duskmere {

namespace SceneNodeUtils {

/// Of the node and of all its descendants.
void SetLayerToAll(Node& node, const std::string& layer);

} // namespace SceneNodeUtils

namespace TransformUtils {

/// Destroys the children at once, the last one first.
Node& Clear(Node& node);

} // namespace TransformUtils

} // namespace Duskmere
