#pragma once

#include "platform/container/Container.h"
#include "platform/scene/Node.h"

namespace Platform {

/// A new root node in the context's scene, from the template at `path`.
Node& InstantiateInContext(Container& container, std::string_view path);

/// Binds `Contract` to the component of a new instance of a stored template.
template <class Contract>
BindingOptions<Contract> BindFromTemplate(Container& container, std::string path) {
    return container.BindFactory<Contract>([path = std::move(path)](Container& context) {
        return InstantiateInContext(context, path).GetComponentInChildren<Contract>(Inactive::Include).Lock();
    });
}

} // namespace Platform
