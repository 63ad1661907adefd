#pragma once

#include "platform/scene/Node.h"

namespace Platform {

class SceneManager;

/// A loaded scene: its root nodes and the context they are injected from.
class Scene final : public Object {
public:
    Scene(std::string name, SceneManager& manager) : _name(std::move(name)), _manager(manager) {}

    const std::string& Name() const { return _name; }
    SceneManager& Manager() const { return _manager; }
    Container& GetContainer() const;

    /// A view of the live list.
    std::span<const std::shared_ptr<Node>> Roots() const { return _roots; }
    void SetRootsActive(bool active);

private:
    friend class Node;
    friend class SceneManager;

    /// Takes over the children of `stored`, builds a context under `parent`, injects the nodes and wakes them.
    void Open(std::vector<std::shared_ptr<Node>> roots, std::shared_ptr<Container> parent);
    void Adopt(Node& node);
    void DestroyNodes();

    std::string _name;
    SceneManager& _manager;
    std::vector<std::shared_ptr<Node>> _roots;
    std::shared_ptr<Container> _container;
};

} // namespace Platform
