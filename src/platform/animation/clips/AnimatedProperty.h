#pragma once

#include "platform/animation/clips/AnimationClip.h"
#include "platform/core/Handle.h"
#include "platform/reflection/Value.h"

namespace Platform {

class AssetLibrary;
struct Member;

/// What a track's keys drive in one tree of nodes: the placement of a node, or a described member of a component.
class AnimatedProperty {
public:
    /// Absent while the tree has no such node. Throws `AssetError` when the node has no such property.
    static std::optional<AnimatedProperty> Find(Node& root, const KeyedProperty& keyed);

    bool IsInTree(const Node& root) const;

    /// Whether the values are numbers, vectors or colours, between which there is a way.
    bool Glides() const;
    Vector4 ReadNumbers() const;
    void WriteNumbers(Vector4 numbers) const;

    /// For a property that does not glide.
    Value Read() const;
    void Write(const Value& value) const;
    Value ValueOf(const Keyframe& key, AssetLibrary& assets) const;

private:
    struct Placement;
    struct NumberType;

    AnimatedProperty(Node& node, Object& owner);

    Handle<Node> _node;
    Handle<Object> _owner;
    const Placement* _placement = nullptr;
    const Member* _member = nullptr;
    const NumberType* _numberType = nullptr;

    static const Placement* FindPlacement(std::string_view name);
    static const NumberType* FindNumberType(const Type& type);
};

} // namespace Platform
