/*
 * Starts, replaces and cancels the tweens that run when a component is enabled. Enabling hands a
 * tween or a delay to Play, which keeps its id in _running. A delay that runs out calls
 * StartAnimation, which plays the movement itself through the same slot.
 */
#include "ui/timing/TweenComponents.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"

namespace Duskmere {

void TweenComponent::Describe(TypeBuilder<TweenComponent>& type) {
    type.Base<Component>();
    type.Inject<&TweenComponent::_tweener>();
}

void TweenComponent::Play(const Tween& tween) {
    // The exchange stores the new id and hands the old one to Cancel; on the first play that is
    // TweenId::None.
    _tweener->Cancel(std::exchange(_running, tween.Id()));
}

void TweenComponent::OnDestroy() {
    if (_tweener) {
        // The delayed calls capture this, so one left pending would reach a destroyed component.
        _tweener->Cancel(_running);
    }
}

void MoveTween::Describe(TypeBuilder<MoveTween>& type) {
    using Self = MoveTween;
    type.Base<TweenComponent>();
    type.Fields<&Self::_animationStartDelay, &Self::_animationDuration, &Self::_from, &Self::_to>();
    type.Methods<&Self::StartAnimation>();
}

void MoveTween::OnEnable() {
    // Set before the delay, so the node waits at its starting position.
    RectTransform::Of(GetNode()).SetAnchoredPosition(_from);
    Play(_tweener->DelayedCall(GetNode(), _animationStartDelay, [this] { StartAnimation(); }));
}

void MoveTween::StartAnimation() {
    Play(_tweener->MoveAnchored(GetNode(), _to, _animationDuration));
}

void RotationTween::OnEnable() {
    constexpr float SecondsPerTurn = 2;
    // -360 degrees in 2 seconds is half a turn each second.
    Play(_tweener->RotateAround(GetNode(), {0, 0, 1}, -360, SecondsPerTurn).WithLoops(Tween::Forever));
}

void ScaleTween::Describe(TypeBuilder<ScaleTween>& type) {
    using Self = ScaleTween;
    type.Base<TweenComponent>();
    type.Fields<&Self::_target, &Self::_animationStartDelay, &Self::_animationDuration, &Self::_to>();
    type.Methods<&Self::StartAnimation>();
}

void ScaleTween::OnEnable() {
    Play(_tweener->DelayedCall(GetNode(), _animationStartDelay, [this] { StartAnimation(); }));
}

void ScaleTween::StartAnimation() {
    Play(_tweener->Scale(_target ? *_target : GetNode(), _to, _animationDuration));
}

} // namespace Duskmere
