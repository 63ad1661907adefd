#pragma once

#include "databinding/bindables/AnimatorTrigger.h"
#include "databinding/binders/Binder.h"
#include "databinding/collections/ObservableDictionary.h"
#include "ui/Namespaces.h"

namespace Platform {
class Animator;
}

namespace Duskmere {

/// Sets how fast a character's clips play.
class AnimationSpeedBinder final : public Binder {
public:
    static constexpr char SPEED_MULTIPLIER[] = "SpeedMultiplier";

    static void Describe(TypeBuilder<AnimationSpeedBinder>& type);

private:
    void CreateBindings() override;
    void SetAnimationSpeedMultiplier(float multiplier);

    std::string _animationSpeedMultiplierPath = "AnimationSpeedMultiplier";
    Handle<Animator> _animator;
};

/// Passes each trigger of a bound map on to the animator, under its key. It empties the map when it is destroyed.
class AnimationTriggerDictionaryBinder final : public Binder {
public:
    static void Describe(TypeBuilder<AnimationTriggerDictionaryBinder>& type);

private:
    using Triggers = ObservableDictionary<std::string, std::shared_ptr<AnimatorTrigger>>;

    void CreateBindings() override;
    void OnDestroy() override;

    void SetAnimatorTriggers(std::shared_ptr<Triggers> triggers);
    void OnTriggersChanged(const NotifyCollectionChangedEventArgs& change);
    void FollowTriggers();
    void Fire(const std::string& name);

    std::string _dictionaryPath = "AnimatorTriggers";
    Handle<Animator> _animator;
    std::shared_ptr<Triggers> _animatorTriggers;
    Subscription _changes;
    std::vector<Subscription> _fireHandlers;
};

} // namespace Duskmere
