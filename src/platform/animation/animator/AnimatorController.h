#pragma once

#include "platform/animation/clips/AnimationClip.h"

namespace Platform {

struct AnimatorInputs;

/// A test of one parameter: "IsOpen", "!IsOpen" or "Stars ge 2".
struct AnimatorCondition {
    std::string Parameter;
    bool AllowsLess = true;
    bool AllowsEqual = false;
    bool AllowsGreater = true;
    double Operand = 0;

    static AnimatorCondition Parse(std::string_view text);
    bool Holds(const AnimatorInputs& inputs) const;
};

/// A way to another state, taken when its condition holds and its trigger is set.
class AnimatorTransition final : public AnimationElement {
public:
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    bool IsOpen(const AnimatorInputs& inputs) const;

    std::string To;
    std::optional<AnimatorCondition> When;
    std::string Trigger;
};

/// A clip, and the ways into and out of it.
class AnimatorState final : public AnimationClip {
public:
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string Name;
    /// Each enters this state from any other.
    std::vector<std::string> Triggers;
    /// The state that follows when this one ends.
    std::string Next;
    std::optional<float> Fade;
    float Speed = 1;
    std::vector<std::shared_ptr<AnimatorTransition>> Transitions;

private:
    void OnEnable() override;
};

/// States of which one plays at a time, beginning with the first.
class AnimatorLayer : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    bool IsAdditive() const { return _additive; }
    const std::vector<std::shared_ptr<AnimatorState>>& States() const { return _states; }
    /// Those that lead out of every state.
    const std::vector<std::shared_ptr<AnimatorTransition>>& Transitions() const { return _transitions; }

    /// Null when there is none.
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* FindTriggeredState(std::string_view trigger) const;
    bool KnowsTrigger(std::string_view trigger) const;

protected:
    void OnEnable() override;

    const std::vector<std::shared_ptr<Object>>& Elements() const { return _elements; }
    void AddElement(std::shared_ptr<Object> element) { _elements.push_back(std::move(element)); }

private:
    std::vector<std::shared_ptr<AnimatorTransition>> AllTransitions() const;
    void RequireState(const std::string& name, const Authored& referrer) const;

    std::string _name;
    bool _additive = false;
    std::vector<std::shared_ptr<Object>> _elements;
    std::vector<std::shared_ptr<AnimatorState>> _states;
    std::vector<std::shared_ptr<AnimatorTransition>> _transitions;
};

/// What an animator can play: the main layer, and the layers that play over it.
class AnimatorController final : public AnimatorLayer {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    /// One state that moves nothing and no trigger: what stands in for a controller that cannot be read. Its loading
    /// is left to the caller.
    static std::shared_ptr<AnimatorController> Still();
    bool IsStill() const { return _isStill; }

    /// The controller itself comes first.
    const std::vector<const AnimatorLayer*>& Layers() const { return _layers; }
    float DefaultFade() const { return _fade; }
    /// The float parameter that multiplies the speed of every state; empty for none.
    const std::string& SpeedParameter() const { return _speedParameter; }
    bool HasTrigger(std::string_view trigger) const;

private:
    void OnEnable() override;

    float _fade = 0;
    std::string _speedParameter;
    std::vector<const AnimatorLayer*> _layers;
    bool _isStill = false;
};

} // namespace Platform
