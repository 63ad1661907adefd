#pragma once

#include "platform/core/Handle.h"

#include <string>

namespace Platform {

class Container;
class Node;
class Scene;
class Template;

/// Makes nodes that are injected from one context. Every context binds its own; a node without a parent goes into that
/// context's scene.
class Instantiator final : public Object {
public:
    Instantiator(Handle<Container> container, Handle<Scene> scene)
        : _container(std::move(container)), _scene(std::move(scene)) {}

    /// Copies the authored fields, points references within the tree at the copies, injects the components and, where
    /// the copy is active, wakes them.
    Node& Instantiate(const Template& original, Node* parent = nullptr);
    Node& Instantiate(const Node& original, Node* parent = nullptr);

    /// As `Instantiate`, but the copy is inactive, so that it can be set up before it wakes.
    Node& InstantiateInactive(const Template& original, Node* parent = nullptr);

    Node& CreateNode(std::string name, Node* parent = nullptr);

    Container& GetContainer() const;

    /// The copying alone: the result is in no scene.
    static std::shared_ptr<Node> Clone(const Node& original);

private:
    class Cloner;

    Node& Place(std::shared_ptr<Node> node, Node* parent);

    Handle<Container> _container;
    Handle<Scene> _scene;
};

} // namespace Platform
