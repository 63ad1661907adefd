#pragma once

#include "platform/scene/FailedStart.h"
#include "platform/scene/Node.h"

namespace Platform {

class SceneManager;

/// A loaded scene: its root nodes and the context they are injected from.
class Scene final : public Object {
public:
    Scene(std::string name, SceneManager& manager, std::shared_ptr<Container> parentContext);

    const std::string& Name() const { return _name; }
    SceneManager& Manager() const { return _manager; }
    Container& GetContainer() const;

    /// A view of the live list.
    std::span<const std::shared_ptr<Node>> Roots() const { return _roots; }
    void SetRootsActive(bool active);

    /// Who answers for a start that fails where no component above it does; without one, the failure is only logged.
    void OnFailedStart(FailedStartHandler handler) { _failedStart = std::move(handler); }
    /// False when the scene has nobody to give up.
    bool GiveUpOnFailedStart(const std::exception_ptr& failure) const;

    /// The first of its active nodes, depth first, that has one.
    template <class T>
    Handle<T> FindComponent() const {
        for (const auto& root : _roots) {
            if (const Handle<T> found = root->IsActiveSelf() ? root->GetComponentInChildren<T>() : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class Node;
    friend class SceneManager;

    /// Takes the nodes in as roots, builds the context that they describe, injects them and wakes them.
    void Populate(const std::vector<std::shared_ptr<Node>>& roots);
    void BuildContext(const std::vector<std::shared_ptr<Node>>& roots);
    void Adopt(Node& node);
    void DestroyNodes();

    std::string _name;
    SceneManager& _manager;
    std::vector<std::shared_ptr<Node>> _roots;
    std::shared_ptr<Container> _container;
    FailedStartHandler _failedStart;
};

} // namespace Platform
