#pragma once

#include "platform/animation/Curve.h"
#include "platform/assets/Asset.h"

namespace Platform {

class Node;

/// Anything that is written inside a clip or a controller.
class AnimationElement : public Object, public Authored {
public:
    static void Describe(TypeBuilder<AnimationElement>& type);
};

/// The keys of one property of one node.
struct KeyedProperty {
    std::string NodePath;
    /// A member's name, with or without its component's class and a dot before it.
    std::string Property;
    Curve Keys;
    SourceLocation Origin;
};

/// Keys for the properties of one node.
class AnimationTrack final : public AnimationElement {
public:
    static void Describe(TypeBuilder<AnimationTrack>& type);

    /// Throws `AssetError` for malformed keys.
    std::vector<KeyedProperty> ReadKeys() const;

private:
    std::string _node;
    Ease _ease = Ease::InOutSine;
    std::string _position, _x, _y, _angle, _scale, _active, _frame, _sprite, _color, _alpha;
    std::string _property;
    std::string _keys;
};

/// Something that happens at a moment of a clip.
class AnimationCue : public AnimationElement {
public:
    static void Describe(TypeBuilder<AnimationCue>& type);

    /// Absent for the clip's end.
    std::optional<float> Time() const { return _time; }

    /// `node` is that of the animator or timeline player.
    virtual void Fire(Node& node) const = 0;

private:
    std::optional<float> _time;
};

/// Calls a described method of the components beside the animator.
class AnimationEvent final : public AnimationCue {
public:
    static void Describe(TypeBuilder<AnimationEvent>& type);

    const std::string& MethodName() const { return _method; }
    void Fire(Node& node) const override;

private:
    std::string _method;
    std::optional<std::string> _argument;
};

/// Keyed properties and cues over a stretch of time: what an animator's states and timelines have in common.
class AnimationClip : public Asset {
public:
    struct TimedCue {
        float Time;
        std::shared_ptr<AnimationCue> Cue;
    };

    static void Describe(TypeBuilder<AnimationClip>& type);

    float Length() const { return _length.value_or(0); }
    bool IsLooping() const { return _loop && Length() > 0; }
    const std::vector<KeyedProperty>& KeyedProperties() const { return _keyedProperties; }
    /// In the order of time.
    const std::vector<TimedCue>& Cues() const { return _cues; }

protected:
    void OnEnable() override;

    const std::vector<std::shared_ptr<AnimationElement>>& Elements() const { return _elements; }

private:
    float LastAuthoredTime() const;

    std::optional<float> _length;
    bool _loop = false;
    std::vector<std::shared_ptr<AnimationElement>> _elements;
    std::vector<KeyedProperty> _keyedProperties;
    std::vector<TimedCue> _cues;
};

} // namespace Platform
