/*
 * Throws the error for RequireComponent outside the template, so that its header needs no asset or
 * formatting includes.
 */
#include "ui/loading/RequireComponent.h"

#include "platform/assets/Asset.h"
#include "platform/core/Format.h"
#include "platform/reflection/Type.h"

namespace Duskmere {

void FailOnMissingComponent(const Node& node, const Type& component) {
    throw AssetError(node.Origin(), Format("{0} has no {1}", node.Name(), component.Name()));
}

} // namespace Duskmere
