#pragma once

#include "foundation/Namespaces.h"
#include "platform/container/Container.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneManager.h"

namespace Tolvane::Weyrholt::Client {

/// A new node, injected from that context, which survives scene changes.
inline Node& CreateLastingNode(Container& container, std::string name) {
    Node& node = container.Resolve<Instantiator>()->CreateNode(std::move(name));
    container.Resolve<SceneManager>()->KeepAcrossScenes(node);
    return node;
}

} // namespace Tolvane::Weyrholt::Client
