/*
 * Two binders that drive the animator on their node. One writes a bound number to a float
 * parameter. The other listens to a bound map of triggers, and subscribes to every non-null
 * trigger anew whenever the map is replaced or changes, so that its handlers match the map's
 * present entries.
 */
#include "ui/binders/figures/AnimationBinders.h"

#include "platform/animation/animator/Animator.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

namespace {

constexpr char MissingAnimatorFault[] = "Require Animator Component";

} // namespace

void AnimationSpeedBinder::Describe(TypeBuilder<AnimationSpeedBinder>& type) {
    type.Base<Binder>();
    type.Fields<&AnimationSpeedBinder::_animationSpeedMultiplierPath>();
    type.Properties<&AnimationSpeedBinder::SetAnimationSpeedMultiplier>();
}

void AnimationSpeedBinder::CreateBindings() {
    _animator = Require<Animator>(MissingAnimatorFault);
    Bind(_animationSpeedMultiplierPath, "AnimationSpeedMultiplier");
}

void AnimationSpeedBinder::SetAnimationSpeedMultiplier(float multiplier) {
    // The animator's controller needs a float parameter with this name for the number to have an
    // effect.
    _animator->SetFloat(SPEED_MULTIPLIER, multiplier);
}

void AnimationTriggerDictionaryBinder::Describe(TypeBuilder<AnimationTriggerDictionaryBinder>& type) {
    type.Base<Binder>();
    type.Fields<&AnimationTriggerDictionaryBinder::_dictionaryPath>();
    type.Properties<&AnimationTriggerDictionaryBinder::SetAnimatorTriggers>();
}

void AnimationTriggerDictionaryBinder::CreateBindings() {
    _animator = Require<Animator>(MissingAnimatorFault);
    // The binder subscribes to this map and empties it at the end, so it needs the model's own map
    // and not a converted one.
    Bind(_dictionaryPath, "AnimatorTriggers", {.Conversion = Binding::ConversionMode::None});
}

void AnimationTriggerDictionaryBinder::OnDestroy() {
    // Keeps the map alive and reachable, because the next call drops the member.
    const auto triggers = _animatorTriggers;
    // Detaching comes before Clear, so that emptying the map doesn't call back into a binder that
    // is being destroyed.
    SetAnimatorTriggers(nullptr);
    if (triggers) {
        triggers->Clear();
    }
    Binder::OnDestroy();
}

void AnimationTriggerDictionaryBinder::SetAnimatorTriggers(std::shared_ptr<Triggers> triggers) {
    // The old map is let go first, so its later changes no longer reach this binder.
    _changes.Reset();
    _animatorTriggers = std::move(triggers);
    if (_animatorTriggers) {
        _changes = _animatorTriggers->SubscribeCollectionChanged(
            *this, [this](Object&, const NotifyCollectionChangedEventArgs& change) { OnTriggersChanged(change); });
    }
    // Runs for a null map too, where it only drops the old handlers.
    FollowTriggers();
}

void AnimationTriggerDictionaryBinder::OnTriggersChanged(const NotifyCollectionChangedEventArgs& change) {
    if (change.Action == NotifyCollectionChangedAction::Move) {
        throw NotSupportedError("Moving an element in a ObservableDictionary isn't supported");
    }
    FollowTriggers();
}

void AnimationTriggerDictionaryBinder::FollowTriggers() {
    // Starting from nothing keeps a trigger that was there before the change from being handled
    // twice.
    _fireHandlers.clear();
    if (!_animatorTriggers) {
        return;
    }
    for (const auto& [name, trigger] : *_animatorTriggers) {
        if (trigger) {
            // The name is copied into the handler, which outlives this loop and may outlive the
            // map entry.
            _fireHandlers.push_back(trigger->SetEvent.Subscribe(this, [this, name] { Fire(name); }));
            // A trigger that was set before anyone listened is set again, now that its handler is
            // in place.
            if (trigger->PendingTrigger) {
                trigger->SetTrigger();
            }
        }
    }
}

void AnimationTriggerDictionaryBinder::Fire(const std::string& name) {
    // The animator can be destroyed while a trigger still has its handler.
    if (!_animator) {
        throw NullReferenceError(GetNode().Name() + " is destroyed or missing the animator component");
    }
    _animator->SetTrigger(name);
}

} // namespace Duskmere
