#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <span>

namespace Platform {

class Scene;
class Template;

template <class T>
const Type& TypeOf();

/// Whether a search looks at inactive nodes. The node that it starts from always counts.
enum class Inactive { Skip, Include };

/// What stays as it was when a node gets another parent.
enum class Keep { Local, World };

/// A named place in a scene's tree. It owns its children and its components. Main thread only.
class Node final : public Object, public Authored {
public:
    explicit Node(std::string name = {}) : _name(std::move(name)) {}
    ~Node() override;

    static void Describe(TypeBuilder<Node>& type);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// The render layer's name. An empty one follows the parent's; `EffectiveLayer` is "Default" when none names one.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer);
    std::string_view EffectiveLayer() const;

    /// The names from the root down, for messages.
    std::string ToString() const override;

    // Activity

    bool IsActiveSelf() const { return _activeSelf; }
    /// In a scene, with itself and every ancestor active.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The tree

    /// Null for a root.
    Node* Parent() const { return _parent; }
    /// Null for the nodes of a template and for destroyed ones.
    Scene* GetScene() const { return _scene; }

    /// A view of the live list: use `ChildrenSnapshot` for a loop that changes the tree.
    std::span<const std::shared_ptr<Node>> Children() const { return _children; }
    std::vector<std::shared_ptr<Node>> ChildrenSnapshot() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const;

    /// By a path of names below this node, such as "Panel/Title".
    Handle<Node> Find(std::string_view path) const;
    /// The first of that name, depth first, inactive ones too.
    Handle<Node> FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    /// A null parent makes it a root of its scene.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    Node& CreateChild(std::string name);

    /// A copy of a template or of a live node as the last child, injected from this node's context and then woken.
    Node& InstantiateChild(const Template& original);
    Node& InstantiateChild(const Node& original);

    /// Leaves the tree and is disabled now; `OnDestroy` runs and handles empty at the end of the frame.
    void Destroy();
    /// `OnDestroy` runs and handles empty now. The memory still lasts the frame.
    void DestroyImmediate();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDestroyed() const { return _isDestroyed; }

    // Placement: x to the right, y up, z away from the viewer; angles in degrees.

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    /// The turn about z alone, counter-clockwise: all that a sprite needs.
    float LocalAngle() const { return LocalEulerAngles().z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }
    const Vector3& LocalScale() const { return _localScale; }
    /// A z of 0 counts as 1, so that a flat scale never collapses the matrix.
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 LossyScale() const;

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components. `T` may be a class or an interface; a search that finds nothing gives an empty handle.

    std::span<const std::shared_ptr<Component>> Components() const { return _components; }

    /// Injects the new component and, on an active node, wakes it.
    template <class T, class... Args>
    T& AddComponent(Args&&... arguments) {
        TypeOf<T>();
        const auto component = std::make_shared<T>(std::forward<Args>(arguments)...);
        AddComponent(component);
        return *component;
    }
    void AddComponent(std::shared_ptr<Component> component);

    /// A bare pointer, for loops that run every frame.
    template <class T>
    T* PeekComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetComponent() const {
        return PeekComponent<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return CastAll<T>(Search(&IsA<T>, Reach::Self, Inactive::Include, AllMatches));
    }

    /// This node first, then its ancestors.
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return CastFirst<T>(Search(&IsA<T>, Reach::Upward, inactive, 1));
    }

    /// This node first, then its descendants, depth first.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return CastFirst<T>(Search(&IsA<T>, Reach::Downward, inactive, 1));
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(Search(&IsA<T>, Reach::Downward, inactive, AllMatches));
    }

    /// By the name of its class, of a base or of a described interface.
    Handle<Component> GetComponent(std::string_view typeName) const;
    Handle<Component> GetComponentInParent(std::string_view typeName) const;

    /// Calls the described method on every component here that has it; false when none has.
    bool CallMethod(std::string_view name, const std::optional<std::string>& argument = std::nullopt) const;

    /// The context that this node was injected from.
    Container& GetContainer() const;

private:
    friend class Component;
    friend class Instantiator;
    friend class Scene;
    friend class SceneManager;

    enum class Reach { Self, Upward, Downward };
    using Matcher = bool (*)(Component*);
    static constexpr std::size_t AllMatches = SIZE_MAX;

    template <class T>
    static bool IsA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    template <class T>
    static Handle<T> CastFirst(const std::vector<Component*>& found) {
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }

    template <class T>
    static std::vector<Handle<T>> CastAll(const std::vector<Component*>& found) {
        std::vector<Handle<T>> handles;
        for (Component* component : found) {
            handles.emplace_back(dynamic_cast<T*>(component));
        }
        return handles;
    }

    std::vector<Component*> Search(Matcher matches, Reach reach, Inactive inactive, std::size_t most) const;
    void SearchInto(std::vector<Component*>& found, Matcher matches, Reach reach, Inactive inactive,
                    std::size_t most) const;

    std::vector<std::shared_ptr<Node>>* Siblings() const;
    void Unlink();
    void Link(Node* parent, Scene* scene);
    void MoveTo(Node* parent, Scene* scene);
    void AssignScene(Scene* scene);
    void Attach(std::shared_ptr<Component> component);
    void InjectTree(Container& container);
    void RefreshActivity();
    void UpdateActivity(std::vector<std::shared_ptr<Component>>& affected);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void InvalidateWorldMatrix();
    void OnMoved();
    void KeepWorldPlacementUnder(const Node* parent);
    void CollectTree(std::vector<std::shared_ptr<Node>>& nodes);
    void LeaveTree();
    void FinishDestruction();
    void ReleaseContents();
    void RemoveComponent(Component& component);
    Task<> DestroyLater(float seconds);

    std::string _name;
    std::string _tag;
    std::string _layer;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    Handle<Container> _container;
    std::vector<std::shared_ptr<Node>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    mutable Matrix _localToWorld{1};
    mutable bool _isWorldMatrixStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isDestroyed = false;
};

} // namespace Platform
