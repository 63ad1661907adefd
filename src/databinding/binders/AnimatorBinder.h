#pragma once

#include "databinding/bindables/AnimatorTrigger.h"
#include "databinding/binders/Binder.h"
#include "platform/animation/animator/Animator.h"

namespace Brindle::DataBinding {

/// Turns a bound value or `AnimatorTrigger` into a parameter of the animator on its node. While the node is inactive a
/// value waits for it, and a trigger waits for one frame.
class AnimatorBinder final : public PathBinder {
public:
    enum class ParameterType { Bool, Int, Float, Trigger };

    static void Describe(TypeBuilder<AnimatorBinder>& type);

private:
    static constexpr std::int64_t MaxRestoreFrameCount = 1;

    void CreateBindings() override;
    void OnRegistering() override;
    void OnRegistered() override;
    void OnEnable() override;

    void SetBoolValue(bool value);
    void SetIntValue(int value);
    void SetFloatValue(float value);
    void SetTriggerValue(const std::shared_ptr<AnimatorTrigger>& trigger);

    void OnTriggerSet();
    void OnTriggerReset();
    void ApplyParameter();
    void RestoreParameter();
    bool IsAnimatorReady() const { return _animator && _animator->IsInitialized(); }

    ParameterType _parameterType = ParameterType::Bool;
    /// The path's last segment, when left out.
    std::string _parameterName;

    Handle<Animator> _animator;
    Handle<Binding> _binding;
    /// The frame in which a trigger came that the animator could not take.
    std::optional<std::int64_t> _pendingTriggerFrame;
    Subscription _triggerSet;
    Subscription _triggerReset;
    bool _boolValue = false;
    int _intValue = 0;
    float _floatValue = 0;
};

void Describe(TypeBuilder<AnimatorBinder::ParameterType>& type);

} // namespace Brindle::DataBinding
