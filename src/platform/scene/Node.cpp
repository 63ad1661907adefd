/*
 * Keeps the scene tree consistent while component hooks run in the middle of changes to it. Moves
 * go through Unlink and Link, then RefreshActivity, and only then are parents and children
 * notified. Destruction has two stages: LeaveTree flags, disables and detaches the subtree, and
 * FinishDestruction runs the destroy hooks, empties the handles and leaves the memory to the scene
 * manager until the end of the frame. Since hooks can alter the tree, loops that call them work on
 * copies or handles, and a node being detached is held by a shared pointer.
 */
#include "platform/scene/Node.h"

#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

namespace Platform {

void Node::Describe(TypeBuilder<Node>& type) {
    using Self = Node;
    type.Base<Object>();
    type.Fields<&Self::_name, &Self::_tag, &Self::_layer>();
    type.Field<&Self::IsActiveSelf, &Self::SetActive>();
    type.Field<&Self::LocalPosition, &Self::SetLocalPosition>("position");
    // Setting the angle writes the whole rotation as (0, 0, degrees), so of this and the Euler
    // angles the one written last wins.
    type.Field<&Self::LocalAngle, &Self::SetLocalAngle>("angle");
    type.Field<&Self::LocalEulerAngles, &Self::SetLocalEulerAngles>("eulerAngles");
    type.Field<&Self::LocalScale, &Self::SetLocalScale>("scale");
    type.Property<&Self::Name, &Self::SetName>();
    type.Property<&Self::IsActiveSelf, &Self::SetActive>();
    type.Property<&Self::LocalPosition, &Self::SetLocalPosition>();
    type.Property<&Self::LocalAngle, &Self::SetLocalAngle>();
    type.Property<&Self::LocalScale, &Self::SetLocalScale>();
    type.Methods<&Self::SetActive>();
}

Node::~Node() {
    ReleaseContents();
}

void Node::SetLayer(std::string layer) {
    _layer = std::move(layer);
    if (_scene) {
        _scene->Manager().MarkStructureChanged();
    }
}

std::string_view Node::EffectiveLayer() const {
    if (!_layer.empty()) {
        return _layer;
    }
    return _parent ? _parent->EffectiveLayer() : "Default";
}

std::string Node::ToString() const {
    return _parent ? _parent->ToString() + "/" + _name : _name;
}

// The container the node was injected from comes first; a node without one falls back on its
// scene's.
Container& Node::GetContainer() const {
    if (_container) {
        return *_container;
    }
    if (!_scene) {
        throw InvalidOperationError(Format("The node {0} is in no scene", *this));
    }
    return _scene->GetContainer();
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivity();
    }
}

void Node::RefreshActivity() {
    // The whole subtree changes before any hook runs, so that no hook sees it half way.
    std::vector<std::shared_ptr<Component>> affected;
    UpdateActivity(affected);
    for (const auto& component : affected) {
        component->FollowActivity();
    }
}

// Goes from parent to child, because a child reads its parent's new state. Where a node's own
// state does not change, nothing below it can either, and the walk stops: switching on a child of
// an inactive parent affects no component.
void Node::UpdateActivity(std::vector<std::shared_ptr<Component>>& affected) {
    const bool active = _scene && _activeSelf && !_isDestroyed && (!_parent || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    if (_scene) {
        _scene->Manager().MarkStructureChanged();
    }
    // Shared pointers keep the components alive even if an earlier hook removes one from its node.
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const auto& child : _children) {
        child->UpdateActivity(affected);
    }
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentOutOfRangeError(Format("The node {0} has no child {1}", *this, index));
    }
    return *_children[index];
}

Handle<Node> Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // Only the first child of that name is followed. For "Panel/Title" with two children called
    // Panel, a Title under the second is not found.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Node::_name);
    if (child == _children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Handle<Node> Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (Handle<Node> found = child->_name == name ? child : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent || _isDestroyed) {
        return;
    }
    // A node below itself would form a ring cut off from the scene, and walks up the parents would
    // not end.
    if (parent && parent->IsWithin(*this)) {
        throw InvalidOperationError(Format("The node {0} cannot be put below itself", *this));
    }
    if (parent && parent->IsExpired()) {
        throw NullReferenceError(Format("The new parent of {0} has been destroyed", *this));
    }
    // Done before the move, while the world placement still follows from the old parent.
    if (keep == Keep::World) {
        KeepWorldPlacementUnder(parent);
    }
    // Under a parent the node takes over that parent's scene; as a root it stays in its own.
    MoveTo(parent, parent ? parent->_scene : _scene);
}

void Node::MoveTo(Node* parent, Scene* scene) {
    // The sibling list may hold the last owner of this node, and Unlink removes it from there.
    const auto self = Share(this);
    const auto oldParent = Share(_parent);
    Unlink();
    Link(parent, scene);
    RefreshActivity();
    NotifyParentChanged();
    for (Node* changed : {oldParent.get(), parent}) {
        if (changed) {
            changed->NotifyChildrenChanged();
        }
    }
}

int Node::SiblingIndex() const {
    const auto* siblings = Siblings();
    if (!siblings) {
        return 0;
    }
    return static_cast<int>(std::ranges::find(*siblings, this, &std::shared_ptr<Node>::get) - siblings->begin());
}

void Node::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || _isDestroyed) {
        return;
    }
    const int from = SiblingIndex();
    // The index is the place after the move. In A, B, C, D, moving B to 10 clamps to 3; B is taken
    // out and put back at 3, which gives A, C, D, B.
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) {
        return;
    }
    auto self = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, std::move(self));
    if (_scene) {
        _scene->Manager().MarkStructureChanged();
    }
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node& Node::CreateChild(std::string name) {
    const auto child = std::make_shared<Node>(std::move(name));
    // Set before the child is attached, so that hooks run by the move find the same context as
    // this node's. If it is empty, GetContainer falls back on the scene.
    child->_container = _container;
    child->SetParent(this);
    return *child;
}

Node& Node::InstantiateChild(const Template& original) {
    return InstantiateChild(original.Root());
}

Node& Node::InstantiateChild(const Node& original) {
    return Instantiator(&GetContainer(), _scene).Instantiate(original, this);
}

// Null for a node with neither parent nor scene, such as the root of a template; callers must
// allow for that.
std::vector<std::shared_ptr<Node>>* Node::Siblings() const {
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

// The list is looked up before the parent is cleared, since it depends on it. The scene stays set,
// because destruction still needs its manager. Callers must hold a shared pointer to the node.
void Node::Unlink() {
    if (auto* siblings = Siblings()) {
        std::erase_if(*siblings, [this](const auto& sibling) { return sibling.get() == this; });
    }
    _parent = nullptr;
    if (_scene) {
        _scene->Manager().MarkStructureChanged();
    }
}

// Parent and scene are set first, because Siblings picks the list from them. The node must already
// be out of its old list, and the caller must refresh activity afterwards.
void Node::Link(Node* parent, Scene* scene) {
    _parent = parent;
    if (_scene != scene) {
        AssignScene(scene);
    }
    if (auto* siblings = Siblings()) {
        siblings->push_back(Share(this));
    }
    InvalidateWorldMatrix();
    if (_scene) {
        _scene->Manager().MarkStructureChanged();
    }
}

void Node::AssignScene(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children) {
        child->AssignScene(scene);
    }
}

void Node::CollectTree(std::vector<std::shared_ptr<Node>>& nodes) {
    nodes.push_back(Share(this));
    for (const auto& child : _children) {
        child->CollectTree(nodes);
    }
}

void Node::InjectTree(Container& container) {
    // Gathered first, so that injection can change the tree without upsetting the walk. Nodes
    // added meanwhile are not visited.
    std::vector<std::shared_ptr<Node>> nodes;
    CollectTree(nodes);
    for (const auto& node : nodes) {
        node->_container = &container;
        // An injection step may add a component, which is injected as it is added.
        for (std::size_t i = 0, count = node->_components.size(); i < std::min(count, node->_components.size()); ++i) {
            container.Inject(*node->_components[i]);
        }
    }
}

void Node::NotifyChildrenChanged() {
    // Walks a copy, since a hook may add or remove components, and checks the flags at each step,
    // since an earlier hook may have destroyed a later component.
    for (const auto& component : std::vector(_components)) {
        if (component->_isCreated && !component->_isDestroyed) {
            component->RunHook([&] { component->OnChildrenChanged(); });
        }
    }
}

void Node::NotifyParentChanged() {
    // Handles rather than pointers: one that a previous hook caused to expire no longer locks and
    // is skipped.
    for (const Handle<Component>& handle : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (const auto component = handle.Lock(); component && component->_isCreated) {
            component->RunHook([&] { component->OnParentChanged(); });
        }
    }
}

void Node::Destroy() {
    if (!_isDestroyed) {
        const auto self = Share(this);
        LeaveTree();
        // A hook run by LeaveTree may have called DestroyImmediate, which clears the scene and
        // leaves nothing to queue.
        if (_scene) {
            _scene->Manager().DestroyAtEndOfFrame(self);
        }
    }
}

void Node::DestroyImmediate() {
    const auto self = Share(this);
    // After a Destroy in the same frame the node has already left the tree, and only the second
    // stage remains.
    if (!_isDestroyed) {
        LeaveTree();
    }
    FinishDestruction();
}

void Node::DestroyAfter(float seconds) {
    DestroyLater(seconds).Forget();
}

Task<> Node::DestroyLater(float seconds) {
    co_await DelaySeconds(seconds);
    Destroy();
}

void Node::DestroyChildren() {
    // Destroy takes the child out of the live list, so the loop needs a snapshot.
    for (const auto& child : ChildrenSnapshot()) {
        child->Destroy();
    }
}

void Node::LeaveTree() {
    if (!_scene) {
        throw InvalidOperationError(Format("The node {0} is in no scene, and cannot be destroyed", *this));
    }
    std::vector<std::shared_ptr<Node>> nodes;
    CollectTree(nodes);
    // The whole subtree is flagged before hooks run, so that they see it as destroyed and
    // SetParent can no longer move its nodes. The flag also makes RefreshActivity turn everything
    // off.
    for (const auto& node : nodes) {
        node->_isDestroyed = true;
    }
    // Runs before Unlink, so that the hooks can still reach the parent.
    RefreshActivity();
    const auto parent = Share(_parent);
    Unlink();
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

void Node::FinishDestruction() {
    // A cleared scene marks a finished node, so a second call does nothing.
    if (!_scene) {
        return;
    }
    // Taken now, because the loop below clears the scene.
    SceneManager& manager = _scene->Manager();
    for (const Handle<Component>& handle : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (const auto component = handle.Lock()) {
            component->RunDestroyHook();
        }
    }

    // Collected only now, so that whatever the hooks added goes too.
    auto remains = std::make_unique<std::vector<std::shared_ptr<Node>>>();
    CollectTree(*remains);
    for (const auto& node : *remains) {
        for (const auto& component : node->_components) {
            component->Expire();
        }
        // Nodes that a destroy hook added were not there when LeaveTree set the flags.
        node->_isDestroyed = true;
        node->_scene = nullptr;
        node->Expire();
    }
    // Emptying the nodes breaks any cycle through a component that holds one of them.
    manager.ReleaseAtEndOfFrame(std::shared_ptr<void>(remains.release(), [](std::vector<std::shared_ptr<Node>>* nodes) {
        // Runs when the last shared pointer to the list goes, not here, so plain references to the
        // nodes stay valid until then.
        std::ranges::for_each(*nodes, &Node::ReleaseContents);
        delete nodes;
    }));
}

// The back pointers are cleared first, because a child or component may be held elsewhere and
// outlive this node.
void Node::ReleaseContents() {
    for (const auto& component : _components) {
        component->_node = nullptr;
    }
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
    _components.clear();
    _children.clear();
}

} // namespace Platform
