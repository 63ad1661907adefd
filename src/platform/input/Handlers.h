#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace Platform {

/// The enabled components of a node that implement an interface.
template <class Handler>
std::vector<std::shared_ptr<Handler>> HandlersOn(const Node& node) {
    std::vector<std::shared_ptr<Handler>> handlers;
    for (const auto& component : node.Components()) {
        if (auto handler = std::dynamic_pointer_cast<Handler>(component); handler && component->IsActiveAndEnabled()) {
            handlers.push_back(std::move(handler));
        }
    }
    return handlers;
}

template <class... Handlers>
bool HandlesAny(const Node& node) {
    return (!HandlersOn<Handlers>(node).empty() || ...);
}

/// The node, or its nearest ancestor, that handles one of these; null when none does.
template <class... Handlers>
Node* NearestHandling(Node* node) {
    while (node && !HandlesAny<Handlers...>(*node)) {
        node = node->Parent();
    }
    return node;
}

/// Tells the node's handlers, if it is still there. A failure is logged.
template <class Handler, class Parameter, class Argument>
void Tell(const Handle<Node>& node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (const auto held = node.Lock()) {
        for (const auto& handler : HandlersOn<Handler>(*held)) {
            LogFailures([&] { ((*handler).*method)(argument); });
        }
    }
}

} // namespace Platform
