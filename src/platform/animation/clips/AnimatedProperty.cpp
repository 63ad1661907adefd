/*
 * Binds one keyed property of a clip to a place in a node tree, then reads and writes it there.
 * `Find` resolves the node path and then the name, first against a short table of node placements
 * and then through reflection. Placements and types made of numbers travel as a `Vector4` and can
 * be blended; anything else is set as a whole value parsed from its key. The target can vanish
 * after binding, so writes test for it first.
 */
#include "platform/animation/clips/AnimatedProperty.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/core/Color.h"
#include "platform/scene/Node.h"

namespace Platform {

/// Joints are keyed by the hundred every frame, so they go around reflection.
struct AnimatedProperty::Placement {
    std::string_view Name;
    Vector4 (*Read)(const Node& node);
    void (*Write)(Node& node, Vector4 numbers);
};

// Converts between a reflected value and the four numbers used for blending. Types narrower than
// four leave the spare components unused on the way back.
struct AnimatedProperty::NumberType {
    TypeGetter Described;
    Vector4 (*ToNumbers)(const Value& value);
    Value (*FromNumbers)(Vector4 numbers);
};

namespace {

template <int Axis>
Vector4 ReadAxis(const Node& node) {
    // The one number fills all four components; `WriteAxis` reads back only the first.
    return Vector4(node.LocalPosition()[Axis]);
}

template <int Axis>
void WriteAxis(Node& node, Vector4 numbers) {
    // The position is read afresh, so that "x" and "y" can be keyed apart without one undoing the
    // other.
    Vector3 position = node.LocalPosition();
    position[Axis] = numbers.x;
    node.SetLocalPosition(position);
}

Vector4 NumbersOfColor(const Value& value) {
    const auto color = value.As<Color>();
    return {color.R, color.G, color.B, color.A};
}

// For "Arm/Hand/Thumb", "Arm" is looked up among the descendants of the root, and "Hand/Thumb" is
// then found from there. An empty path means the root itself.
Handle<Node> FindNode(Node& root, std::string_view path) {
    if (path.empty()) {
        return &root;
    }
    const auto slash = path.find('/');
    const Handle<Node> first = root.FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

/// A property comes before a field, since its setter knows what else has to change.
const Member* FindMember(const Type& type, std::string_view name) {
    // "alpha" is tried as the property "Alpha". One that cannot be both read and written is passed
    // over for a field with the name as it was given.
    const Member* property = type.FindProperty(ToUpper(name.substr(0, 1)).append(name.substr(1)));
    return property && property->Read && property->Write ? property : type.FindField(name);
}

// "Label.color" looks for "color" on the component "Label" alone. A name without a dot is tried on
// the node's fields and then on each component in order, and the first match wins. A null member
// means that nothing was found, whatever the owner is.
std::pair<Object*, const Member*> FindOwnerAndMember(Node& node, std::string_view property) {
    if (const auto dot = property.find('.'); dot != std::string_view::npos && dot + 1 < property.size()) {
        Component* named = node.GetComponent(property.substr(0, dot)).Get();
        return {named, named ? FindMember(named->GetType(), property.substr(dot + 1)) : nullptr};
    }
    if (const Member* own = TypeOf<Node>().FindField(property)) {
        return {&node, own};
    }
    for (const auto& component : node.Components()) {
        if (const Member* member = FindMember(component->GetType(), property)) {
            return {component.get(), member};
        }
    }
    return {};
}

} // namespace

// These names are tried before any component, so a component's own "x" can be reached only with
// its name in front, as in "Label.x".
const AnimatedProperty::Placement* AnimatedProperty::FindPlacement(std::string_view name) {
    static constexpr Placement Placements[] = {
        {"x", &ReadAxis<0>, &WriteAxis<0>},
        {"y", &ReadAxis<1>, &WriteAxis<1>},
        {"position", [](const Node& node) { return Vector4(node.LocalPosition(), 0); },
         [](Node& node, Vector4 numbers) { node.SetLocalPosition(Vector3(numbers)); }},
        {"angle", [](const Node& node) { return Vector4(node.LocalAngle()); },
         [](Node& node, Vector4 numbers) { node.SetLocalAngle(numbers.x); }},
        {"scale", [](const Node& node) { return Vector4(node.LocalScale(), 0); },
         [](Node& node, Vector4 numbers) { node.SetLocalScale(Vector3(numbers)); }},
    };
    const auto* found = std::ranges::find(Placements, name, &Placement::Name);
    return found == std::end(Placements) ? nullptr : found;
}

// Null for a type without a row, such as int or bool, whose values then change from key to key
// without blending.
const AnimatedProperty::NumberType* AnimatedProperty::FindNumberType(const Type& type) {
    static constexpr NumberType NumberTypes[] = {
        {&TypeOf<float>, [](const Value& value) { return Vector4(value.As<float>()); },
         [](Vector4 numbers) { return Box(numbers.x); }},
        {&TypeOf<Vector2>, [](const Value& value) { return Vector4(value.As<Vector2>(), 0, 0); },
         [](Vector4 numbers) { return Box(Vector2(numbers)); }},
        {&TypeOf<Vector3>, [](const Value& value) { return Vector4(value.As<Vector3>(), 0); },
         [](Vector4 numbers) { return Box(Vector3(numbers)); }},
        {&TypeOf<Vector4>, [](const Value& value) { return value.As<Vector4>(); },
         [](Vector4 numbers) { return Box(numbers); }},
        {&TypeOf<Color>, &NumbersOfColor,
         [](Vector4 numbers) { return Box(Color{numbers.r, numbers.g, numbers.b, numbers.a}); }},
    };
    const auto* found = std::ranges::find_if(NumberTypes, [&](const auto& known) { return known.Described() == type; });
    return found == std::end(NumberTypes) ? nullptr : found;
}

AnimatedProperty::AnimatedProperty(Node& node, Object& owner) : _node(&node), _owner(&owner) {}

// A missing node gives an empty result, while a missing member on a node that exists is an error
// in the clip and throws.
std::optional<AnimatedProperty> AnimatedProperty::Find(Node& root, const KeyedProperty& keyed) {
    const Handle<Node> node = FindNode(root, keyed.NodePath);
    if (!node) {
        return std::nullopt;
    }
    // The node stands in as owner, which is already right for a placement. A member found by
    // reflection replaces it below.
    AnimatedProperty property(*node, *node);
    property._placement = FindPlacement(keyed.Property);
    if (!property._placement) {
        const auto [owner, member] = FindOwnerAndMember(*node, keyed.Property);
        if (!member) {
            throw AssetError(keyed.Origin,
                             Format("The node '{0}' has no '{1}' to animate", node->Name(), keyed.Property));
        }
        property._owner = owner;
        property._member = member;
        property._numberType = FindNumberType(member->ValueType());
    }
    // Blending needs numbers at every key, so text that is not numeric is refused here and not
    // during play.
    if (property.Glides() && !keyed.Keys.IsNumeric()) {
        throw AssetError(keyed.Origin, Format("The keys of '{0}' have to be numbers", keyed.Property));
    }
    return property;
}

bool AnimatedProperty::IsInTree(const Node& root) const {
    // The owner may be a component that goes while its node stays, so both are tested.
    return _owner && _node && _node->IsWithin(root);
}

bool AnimatedProperty::Glides() const {
    return _placement || _numberType;
}

// Only for a property that glides, and only while its target exists: neither the node nor the
// number type is tested here.
Vector4 AnimatedProperty::ReadNumbers() const {
    return _placement ? _placement->Read(*_node) : _numberType->ToNumbers(Read());
}

// Like reading, this needs a property that glides, but a target that has gone is passed over
// silently.
void AnimatedProperty::WriteNumbers(Vector4 numbers) const {
    if (!_placement) {
        Write(_numberType->FromNumbers(numbers));
    } else if (_node) {
        _placement->Write(*_node, numbers);
    }
}

// A placement has no member, so this, `Write` and `ValueOf` are only for properties found by
// reflection.
Value AnimatedProperty::Read() const {
    return _member->Get(Box(_owner));
}

void AnimatedProperty::Write(const Value& value) const {
    if (_owner && _node) {
        _member->Set(Box(_owner), value);
    }
}

Value AnimatedProperty::ValueOf(const Keyframe& key, AssetLibrary& assets) const {
    const Type& type = _member->ValueType();
    // For an asset the text names what to load, and an empty text stands for no asset. The text of
    // any other type is parsed by the type itself.
    if (type.Is(TypeOf<Asset>())) {
        return key.Text.empty() ? Value() : Box(assets.Load(key.Text, type));
    }
    return type.Parse(key.Text);
}

} // namespace Platform
