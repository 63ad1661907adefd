#pragma once

#include "platform/assets/AssetCheck.h"
#include "platform/scene/Component.h"

#include <map>

namespace Platform {

class AnimatorController;
class AnimatorRun;

/// What game code tells an animator. Truth values count as 0 and 1.
struct AnimatorInputs {
    std::map<std::string, double, std::less<>> Parameters;
    /// Latched, in the order they were fired.
    std::vector<std::string> Triggers;

    double ValueOf(std::string_view parameter, double fallback = 0) const;
};

/// Poses its node and the nodes below it by the states of a controller.
class Animator final : public Component, public ISelfChecking {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// False while the node is inactive or the animator disabled; triggers are ignored then.
    bool IsInitialized() const;

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    /// Starts in the new controller's first state. Parameters are kept.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// A parameter that was never set is zero.
    void SetBool(const std::string& name, bool value) { _inputs.Parameters[name] = value; }
    void SetInteger(const std::string& name, int value) { _inputs.Parameters[name] = value; }
    void SetFloat(const std::string& name, float value) { _inputs.Parameters[name] = value; }
    bool GetBool(std::string_view name) const { return _inputs.ValueOf(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(_inputs.ValueOf(name)); }
    float GetFloat(std::string_view name) const { return static_cast<float>(_inputs.ValueOf(name)); }

    /// Stays set until a state takes it. One that the controller does not know is ignored.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(std::string_view name) const;

    /// The name of the main layer's state; empty when nothing plays.
    std::string CurrentState() const;

    void Check(AssetCheck& check) const override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    std::shared_ptr<AnimatorRun> EnsureRun();
    void ShowFirstPose();
    void EndRun();

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    AnimatorInputs _inputs;
    std::shared_ptr<AnimatorRun> _run;
};

} // namespace Platform
