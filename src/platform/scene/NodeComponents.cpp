/*
 * Keeps a node's components, finds them by type name or matcher, and calls their methods by name.
 * The methods share _components, which Attach fills and RemoveComponent erases from, so lookups
 * answer in order of attachment. Search climbs the parents itself and leaves the walk down the
 * children to SearchInto. Inside a scene, additions and removals also tell the scene's manager
 * that the structure changed.
 */
#include "platform/container/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace Platform {
namespace {

bool GoesByName(const Type& type, std::string_view name) {
    for (const Type* ancestor = &type; ancestor; ancestor = ancestor->Base()) {
        if (ancestor->Name() == name) {
            return true;
        }
    }
    return std::ranges::any_of(type.Interfaces(), [&](const Type* interface) { return interface->Name() == name; });
}

} // namespace

void Node::AddComponent(std::shared_ptr<Component> component) {
    if (IsExpired()) {
        throw NullReferenceError(Format("The node {0} has been destroyed", *this));
    }
    // The component is attached even outside a scene, but injected only inside one. FollowActivity
    // comes last, so whatever it sets off finds the node and the injected dependencies in place.
    Attach(component);
    if (_scene) {
        GetContainer().Inject(*component);
        _scene->Manager().MarkStructureChanged();
        component->FollowActivity();
    }
}

void Node::Attach(std::shared_ptr<Component> component) {
    component->_node = this;
    _components.push_back(std::move(component));
}

void Node::RemoveComponent(Component& component) {
    // These references hold the node and the component while the destroy hook runs and the list
    // entry is erased.
    const auto self = Share(this);
    const auto removed = Share(&component);
    removed->RunDestroyHook();
    removed->Expire();
    removed->_node = nullptr;
    std::erase(_components, removed);
    if (_scene) {
        _scene->Manager().MarkStructureChanged();
        _scene->Manager().ReleaseAtEndOfFrame(removed);
    }
}

Handle<Component> Node::GetComponent(std::string_view typeName) const {
    const auto found =
        std::ranges::find_if(_components, [&](const auto& c) { return GoesByName(c->GetType(), typeName); });
    return found == _components.end() ? nullptr : *found;
}

Handle<Component> Node::GetComponentInParent(std::string_view typeName) const {
    const Handle<Component> own = GetComponent(typeName);
    return own || !_parent ? own : _parent->GetComponentInParent(typeName);
}

bool Node::CallMethod(std::string_view name, const std::optional<std::string>& argument) const {
    std::vector<Value> receivers;
    // Receivers are collected before the first call, since a called method may add or remove
    // components and so upset a loop over _components.
    for (const auto& component : _components) {
        if (component->GetType().FindMethod(name)) {
            receivers.push_back(Value::OfObject(component));
        }
    }
    // The node itself is asked only when no component has the method.
    if (receivers.empty() && GetType().FindMethod(name)) {
        receivers.push_back(Box(this));
    }
    for (const Value& receiver : receivers) {
        if (receiver) {
            const Method& method = *receiver.GetType()->FindMethod(name);
            method.Invoke(receiver,
                          method.ParameterType && argument ? method.ParameterType().Parse(*argument) : Value());
        }
    }
    return !receivers.empty();
}

std::vector<Component*> Node::Search(Matcher matches, Reach reach, Inactive inactive, std::size_t most) const {
    std::vector<Component*> found;
    // An upward search tests just this node here; the loop below adds the ancestors, nearest
    // first.
    SearchInto(found, matches, reach == Reach::Downward ? reach : Reach::Self, inactive, most);
    for (const Node* ancestor = _parent; reach == Reach::Upward && ancestor; ancestor = ancestor->_parent) {
        if (inactive == Inactive::Include || ancestor->_activeInHierarchy) {
            ancestor->SearchInto(found, matches, Reach::Self, inactive, most);
        }
    }
    return found;
}

void Node::SearchInto(std::vector<Component*>& found, Matcher matches, Reach reach, Inactive inactive,
                      std::size_t most) const {
    for (const auto& component : _components) {
        // With most at 1 and two matching components, the first makes the size 1, and 1 < 1 turns
        // the second away.
        if (found.size() < most && matches(component.get())) {
            found.push_back(component.get());
        }
    }
    if (reach != Reach::Downward) {
        return;
    }
    for (const auto& child : _children) {
        if (found.size() < most && (inactive == Inactive::Include || child->_activeSelf)) {
            child->SearchInto(found, matches, reach, inactive, most);
        }
    }
}

} // namespace Platform
