/*
 * Builds live nodes out of authored or live ones. Cloner first makes the whole shape of the copy,
 * then fills in the component fields, swapping references to the original tree for their
 * counterparts. The result is in no scene until Place links it, injects its components and at last
 * refreshes its activity, which lets them wake. A failed injection destroys the new tree before
 * the error goes on.
 */
#include "platform/scene/Instantiator.h"

#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/scene/Scene.h"

#include <unordered_map>

namespace Platform {

/// Copies a tree in two passes, so that a field can refer to a node that comes after it.
class Instantiator::Cloner {
public:
    std::shared_ptr<Node> Clone(const Node& original) {
        auto copy = CopyShape(original);
        for (const auto& [from, to] : _components) {
            CopyFields(*from, *to);
        }
        return copy;
    }

private:
    using Pair = std::pair<const Object*, Object*>;

    // Writes the node's members directly. The copy's activity in the hierarchy stays false, since
    // it has no scene yet; Place works it out later.
    std::shared_ptr<Node> CopyShape(const Node& original) {
        auto copy = std::make_shared<Node>(original._name);
        copy->SetOrigin(original.Origin());
        copy->_tag = original._tag;
        copy->_layer = original._layer;
        copy->_activeSelf = original._activeSelf;
        copy->_localPosition = original._localPosition;
        copy->_localRotation = original._localRotation;
        copy->_localScale = original._localScale;
        // The pairs are bare pointers: the caller keeps the original alive, and the copy's root
        // owns the new nodes and components.
        _nodes.emplace_back(&original, copy.get());

        copy->_components.reserve(original._components.size());
        for (const auto& component : original._components) {
            auto twin = std::static_pointer_cast<Component>(component->GetType().Create().AsObject());
            twin->SetOrigin(component->Origin());
            _components.emplace_back(component.get(), twin.get());
            copy->Attach(std::move(twin));
        }
        copy->_children.reserve(original._children.size());
        for (const auto& child : original._children) {
            copy->_children.push_back(CopyShape(*child));
            copy->_children.back()->_parent = copy.get();
        }
        return copy;
    }

    void CopyFields(const Object& from, Object& to) {
        for (const Member* field : from.GetType().Fields()) {
            // A field is reached through the address of the class that declares it, which can
            // differ from the object's own under multiple inheritance. Without a known cast, the
            // dynamic_cast finds the start of the whole object for Upcast to work from.
            const auto cast = field->Owner->Operations().KnownCast;
            const auto locate = [&](Object& object) {
                return cast ? cast(&object) : object.GetType().Upcast(dynamic_cast<void*>(&object), *field->Owner);
            };
            CopyField(*field, locate(const_cast<Object&>(from)), locate(to));
        }
    }

    void CopyField(const Member& field, void* from, void* to) {
        // A field with its own Copy bypasses Carry, so nothing in it is redirected to the new
        // tree.
        if (field.Copy) {
            field.Copy(from, to);
        } else {
            field.Write(to, Carry(field.Read(from)));
        }
    }

    /// What the copy holds where the original holds `value`.
    Value Carry(const Value& value) {
        const Type* type = value.GetType();
        if (!type) {
            return {};
        }
        if (const auto object = value.AsObject()) {
            return CarryObject(object);
        }
        if (type->Operations().Items) {
            return CarryCollection(value, *type);
        }
        // A struct is taken apart only if it has described fields and can be copied; other values
        // pass through unchanged.
        return type->Fields().empty() || !type->Operations().Copy ? value : CarryStruct(value, *type);
    }

    // Nodes and components become their counterparts, while assets and objects that cannot be
    // created stay shared. Other objects are copied anew for each reference, so two fields that
    // share one end up with two.
    Value CarryObject(const std::shared_ptr<Object>& object) {
        const Type& type = object->GetType();
        if (type.Is(TypeOf<Component>()) || type == TypeOf<Node>()) {
            return Value::OfObject(Share(Counterpart(*object)));
        }
        if (type.Is(TypeOf<Asset>()) || !type.CanCreate()) {
            return Value::OfObject(object);
        }
        Value copy = type.Create();
        if (const auto* authored = dynamic_cast<const Authored*>(object.get())) {
            dynamic_cast<Authored&>(*copy.AsObject()).SetOrigin(authored->Origin());
        }
        CopyFields(*object, *copy.AsObject());
        return copy;
    }

    Value CarryCollection(const Value& collection, const Type& type) {
        const std::vector<Value> items = collection.Items();
        if (items.empty()) {
            return collection;
        }
        const TypeOperations& operations = type.Operations();
        // Add takes a key in either case. A list of three items gets three empty keys, which Carry
        // returns as empty values.
        const auto keys = type.IsMap() ? operations.Keys(collection.AddressAs(type)) : std::vector<Value>(items.size());
        Value copy = type.Create();
        for (std::size_t i = 0; i < items.size(); ++i) {
            operations.Add(copy.AddressAs(type), Carry(keys[i]), Carry(items[i]));
        }
        return copy;
    }

    Value CarryStruct(const Value& value, const Type& type) {
        // The plain copy settles the fields that have a Copy; the loop then replaces the others,
        // which may still refer to the original tree.
        Value copy = type.Operations().Copy(value.AddressAs(type));
        for (const Member* field : type.Fields()) {
            if (!field->Copy) {
                field->Set(copy, Carry(field->Get(value)));
            }
        }
        return copy;
    }

    /// A reference that leads out of the tree stays as it is.
    Object* Counterpart(Object& original) {
        // Filled on the first lookup, which must come after CopyShape has recorded the whole tree:
        // pairs added later would be missed.
        if (_counterparts.empty()) {
            _counterparts.reserve(_nodes.size() + _components.size());
            _counterparts.insert(_nodes.begin(), _nodes.end());
            _counterparts.insert(_components.begin(), _components.end());
        }
        const auto found = _counterparts.find(&original);
        return found == _counterparts.end() ? &original : found->second;
    }

    std::vector<Pair> _nodes;
    std::vector<Pair> _components;
    std::unordered_map<const Object*, Object*> _counterparts;
};

std::shared_ptr<Node> Instantiator::Clone(const Node& original) {
    return Cloner().Clone(original);
}

Node& Instantiator::Instantiate(const Template& original, Node* parent) {
    return Instantiate(original.Root(), parent);
}

Node& Instantiator::Instantiate(const Node& original, Node* parent) {
    return Place(Clone(original), parent);
}

Node& Instantiator::InstantiateInactive(const Template& original, Node* parent) {
    auto copy = Clone(original.Root());
    // Set while the copy has no scene, so this changes the flag and runs no hooks. Place then
    // finds the node inactive and wakes nothing.
    copy->SetActive(false);
    return Place(std::move(copy), parent);
}

Node& Instantiator::CreateNode(std::string name, Node* parent) {
    return Place(std::make_shared<Node>(std::move(name)), parent);
}

Container& Instantiator::GetContainer() const {
    return *_container;
}

Node& Instantiator::Place(std::shared_ptr<Node> node, Node* parent) {
    if (parent && !parent->GetScene()) {
        throw InvalidOperationError(Format("Nothing can be put under {0}, which is in no scene", *parent));
    }
    Container& container = GetContainer();
    // Linked before injection, so that components already have their parent and scene, and so that
    // DestroyImmediate below works: it throws for a node in no scene.
    node->Link(parent, parent ? parent->GetScene() : &*_scene);
    try {
        node->InjectTree(container);
    } catch (...) {
        node->DestroyImmediate();
        throw;
    }
    // Activity comes last, so that no component wakes through it before the whole tree is
    // injected.
    node->RefreshActivity();
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    return *node;
}

} // namespace Platform
