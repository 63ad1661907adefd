#pragma once

#include "platform/assets/Asset.h"

namespace Platform {

class Node;

/// A stored tree of nodes, to be instantiated. Its own nodes can be looked at, but belong to no scene and never wake.
class Template : public Asset {
public:
    explicit Template(std::shared_ptr<Node> root) : _root(std::move(root)) {}

    static void Describe(TypeBuilder<Template>& type);

    Node& Root() const { return *_root; }

private:
    std::shared_ptr<Node> _root;
};

/// A stored scene: the children of `Root()` are the scene's root nodes.
class SceneAsset final : public Template {
public:
    using Template::Template;
};

/// Marks a component whose fields may be written on the `Node` element itself, which then gets that component.
struct NodeShorthand {};

} // namespace Platform
