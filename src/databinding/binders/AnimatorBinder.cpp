/*
 * Carries bound values into an animator parameter. The binding calls the setter for the chosen
 * type, which stores the value and applies it if the animator is ready. `OnEnable` and
 * `OnRegistered` apply the stored value again, so one that came too early is not lost. Triggers
 * arrive as events instead, and leave a frame number behind when the animator cannot take them.
 */
#include "databinding/binders/AnimatorBinder.h"

#include "databinding/bindings/BindingPaths.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/MainLoop.h"

namespace Brindle::DataBinding {

void Describe(TypeBuilder<AnimatorBinder::ParameterType>& type) {
    using enum AnimatorBinder::ParameterType;
    type.Values<Bool, Int, Float, Trigger>();
}

void AnimatorBinder::Describe(TypeBuilder<AnimatorBinder>& type) {
    using Self = AnimatorBinder;
    type.Base<PathBinder>();
    type.Fields<&Self::_parameterType, &Self::_parameterName>();
    type.Properties<&Self::SetBoolValue, &Self::SetIntValue, &Self::SetFloatValue, &Self::SetTriggerValue>();
}

void AnimatorBinder::CreateBindings() {
    _animator = Require<Animator>("Require Animator Component");
    switch (_parameterType) {
    case ParameterType::Bool: _binding = Bind(_path, "BoolValue"); break;
    case ParameterType::Int: _binding = Bind(_path, "IntValue"); break;
    case ParameterType::Float: _binding = Bind(_path, "FloatValue"); break;
    case ParameterType::Trigger: _binding = Bind(_path, "TriggerValue", BindOptions::Borrowed()); break;
    default: throw BinderFault(Format("Unknown parameter type {0}", static_cast<int>(_parameterType)));
    }
}

void AnimatorBinder::OnRegistering() {
    // Runs before the binding is registered, since the setters already need the name. The path
    // "Hero.IsRunning" gives "IsRunning".
    if (_parameterName.empty() && !_path.empty()) {
        _parameterName = BindingUtility::GetPropertyName(_path);
    }
}

void AnimatorBinder::OnRegistered() {
    _binding->UpdateTarget();
    RestoreParameter();
}

void AnimatorBinder::OnEnable() {
    RestoreParameter();
}

void AnimatorBinder::SetBoolValue(bool value) {
    _boolValue = value;
    ApplyParameter();
}

void AnimatorBinder::SetIntValue(int value) {
    _intValue = value;
    ApplyParameter();
}

void AnimatorBinder::SetFloatValue(float value) {
    _floatValue = value;
    ApplyParameter();
}

void AnimatorBinder::SetTriggerValue(const std::shared_ptr<AnimatorTrigger>& trigger) {
    // The old tokens go first, so a replaced trigger no longer reaches the animator, and a null
    // one leaves nothing subscribed.
    _triggerSet.Reset();
    _triggerReset.Reset();
    if (!trigger) {
        return;
    }
    _triggerSet = trigger->SetEvent.Subscribe(this, [this] { OnTriggerSet(); });
    _triggerReset = trigger->ResetEvent.Subscribe(this, [this] { OnTriggerReset(); });
    if (trigger->PendingTrigger) {
        trigger->SetTrigger();
    }
}

void AnimatorBinder::OnTriggerSet() {
    _pendingTriggerFrame.reset();
    if (IsAnimatorReady()) {
        _animator->SetTrigger(_parameterName);
    } else {
        _pendingTriggerFrame = MainLoop::Current().FrameCount();
    }
}

void AnimatorBinder::OnTriggerReset() {
    // A reset also cancels a trigger that is still waiting for the animator.
    _pendingTriggerFrame.reset();
    if (IsAnimatorReady()) {
        _animator->ResetTrigger(_parameterName);
    }
}

void AnimatorBinder::ApplyParameter() {
    if (!IsAnimatorReady()) {
        return;
    }
    switch (_parameterType) {
    case ParameterType::Bool: _animator->SetBool(_parameterName, _boolValue); break;
    case ParameterType::Int: _animator->SetInteger(_parameterName, _intValue); break;
    case ParameterType::Float: _animator->SetFloat(_parameterName, _floatValue); break;
    case ParameterType::Trigger: break;
    }
}

void AnimatorBinder::RestoreParameter() {
    // Until the binding exists and is bound, the fields hold only their defaults, which must not
    // overwrite the animator's own parameters.
    if (!_binding || !_binding->IsBound()) {
        return;
    }
    ApplyParameter();
    // Taking the frame out clears it whatever follows, so a waiting trigger fires at most once.
    // One set in frame 100 still fires in frame 101, but in 102 the difference is 2 and it is
    // dropped.
    const auto firedAt = std::exchange(_pendingTriggerFrame, std::nullopt);
    if (firedAt && _animator && MainLoop::Current().FrameCount() - *firedAt <= MaxRestoreFrameCount) {
        _animator->SetTrigger(_parameterName);
    }
}

} // namespace Brindle::DataBinding
