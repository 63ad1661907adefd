/*
 * Walks node trees, to set a layer throughout or to clear a node's children.
 */
#include "ui/pool/SceneNodeUtils.h"

#include "platform/scene/Node.h"

namespace Duskmere {

void SceneNodeUtils::SetLayerToAll(Node& node, const std::string& layer) {
    node.SetLayer(layer);
    for (const auto& child : node.Children()) {
        SetLayerToAll(*child, layer);
    }
}

Node& TransformUtils::Clear(Node& node) {
    // Walks a snapshot, since destroying a child at once changes the node's own list.
    for (auto children = node.ChildrenSnapshot(); !children.empty(); children.pop_back()) {
        children.back()->DestroyImmediate();
    }
    return node;
}

} // namespace Duskmere
