#pragma once

#include "platform/scene/Node.h"
#include "ui/Namespaces.h"

namespace Duskmere {

[[noreturn]] void FailOnMissingComponent(const Node& node, const Type& component);

/// The first `T` on a new instance of a template, or below it. A template without one is an `AssetError`.
template <class T>
T& RequireComponent(const Node& node) {
    const Handle<T> component = node.GetComponentInChildren<T>(Inactive::Include);
    if (!component) {
        FailOnMissingComponent(node, TypeOf<T>());
    }
    return *component;
}

} // namespace Duskmere
