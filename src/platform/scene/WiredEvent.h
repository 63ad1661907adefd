#pragma once

#include "platform/core/Handle.h"
#include "platform/reflection/Describe.h"

#include <optional>
#include <vector>

namespace Platform {

class Node;

/// A call that an asset file sets up: a described method of a component on the target node.
struct WiredCall {
    Handle<Node> Target;
    std::string Method;
    std::optional<std::string> Argument;

    static void Describe(TypeBuilder<WiredCall>& type);
};

/// Written as `<onClick><Item target="Launcher" method="LoadMainMenu"/></onClick>`.
using WiredEvent = std::vector<WiredCall>;

/// Makes the calls in order. A method that the target lacks throws `InvalidOperationError`.
void Raise(WiredEvent event);

} // namespace Platform
