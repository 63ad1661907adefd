/*
 * Drives the bars and icons over a fighter through bindable properties. Changes of health and
 * build-up run as tweens that write the whole number and the drawn fill together, and the returned
 * task lets the caller wait for the end of the movement. Cooldown and status icons change at once.
 */
#include "battle/hud/BattleStatusBarsBindable.h"

#include "battle/config/BattleViewConfig.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"

namespace Duskmere {

namespace {

// Gives the filled share of a bar: 30 of 120 is 0.25, and 150 of 120 is capped at 1. A whole of 0
// gives an empty bar instead of a division by zero.
float FillOf(float amount, int whole) {
    return whole > 0 ? std::min(1.0F, amount / static_cast<float>(whole)) : 0;
}

} // namespace

void StatusEffectBindable::Describe(TypeBuilder<StatusEffectBindable>& type) {
    type.Base<BindableObject>();
    type.Properties<&StatusEffectBindable::EffectType>();
}

void BattleStatusBarsBindable::Describe(TypeBuilder<BattleStatusBarsBindable>& type) {
    using Self = BattleStatusBarsBindable;
    type.Base<BindableSceneBehaviour>();
    type.Properties<&Self::InitialHealth, &Self::CurrentHealth, &Self::MaxBuildBar, &Self::CurrentBuildBar,
                    &Self::IsMCOnCooldown, &Self::ShowBuildupBar, &Self::CooldownValues, &Self::PlanetId,
                    &Self::ActiveStatusEffects, &Self::HealthFill, &Self::BuildFill, &Self::CooldownText>();
    type.Inject<&Self::_battleViewConfig, &Self::_tweener>();
}

// The value set here is also the ceiling for later healing and the whole against which the fill is
// measured.
void BattleStatusBarsBindable::SetInitialHealth(int health) {
    InitialHealth = health;
    CurrentHealth = health;
    HealthFill = 1;
}

Task<> BattleStatusBarsBindable::UpdateHealth(int healthDelta) {
    if (healthDelta == 0) {
        return {};
    }
    // Keeps the goal between 0 and the initial health. With 100 initially and 30 now, a change of
    // -50 leads to 0 and one of +90 to 100.
    const int target = std::min(InitialHealth.Get(), std::max(0, CurrentHealth + healthDelta));
    return Glide(CurrentHealth, target, [this](float health) {
        // The number loses its fraction but the fill keeps it, so the bar moves smoothly: at 37.6
        // of 100 the number is 37 and the fill 0.376.
        CurrentHealth = static_cast<int>(health);
        HealthFill = FillOf(health, InitialHealth);
    });
}

// Takes the new total, not a change as UpdateHealth does.
Task<> BattleStatusBarsBindable::UpdateBuildBar(int current) {
    return Glide(CurrentBuildBar, current, [this](float points) {
        CurrentBuildBar = static_cast<int>(points);
        BuildFill = FillOf(points, MaxBuildBar);
    });
}

// The cooldown shares the second bar, so ending it also hides that bar until it is switched on
// again.
void BattleStatusBarsBindable::ToggleCooldown(bool enable) {
    IsMCOnCooldown = enable;
    ShowBuildupBar = enable;
}

void BattleStatusBarsBindable::SetReviveCooldownValues(Tuple<int, int> values) {
    CooldownValues = values;
    CooldownText = Format("{0}/{1}", values.Item1, values.Item2);
}

void BattleStatusBarsBindable::ActivateStatusEffect(EffectType effectType) {
    ActiveStatusEffects->Add(std::make_shared<StatusEffectBindable>(effectType));
}

void BattleStatusBarsBindable::RemoveStatusEffect(EffectType effectType) {
    for (const auto& icon : ActiveStatusEffects->ToVector()) {
        // Stops at the first match, so of two icons of one type the other stays.
        if (icon->EffectType.Get() == effectType) {
            ActiveStatusEffects->Remove(icon);
            return;
        }
    }
}

void BattleStatusBarsBindable::OnCreate() {
    GetNode().SetRotation({1, 0, 0, 0});
}

float BattleStatusBarsBindable::AnimationDuration() const {
    // A multiplier of 2 shortens the duration from 0.5 to 0.25.
    return ANIMATION_DURATION / _battleViewConfig->StatusBarsAnimationSpeedMultiplier;
}

Task<> BattleStatusBarsBindable::Glide(int from, int to, std::function<void(float)> show) {
    const TweenId tween =
        _tweener
            ->Value(GetNode(), static_cast<float>(from), static_cast<float>(to), AnimationDuration(), std::move(show))
            .Id();
    // Waits for this one tween by its id. The wait also ends if the tweener has gone, as otherwise
    // whoever awaits the bar would never go on.
    return WaitUntil([tweener = Handle(&*_tweener), tween] { return !tweener || !tweener->IsTweening(tween); });
}

} // namespace Duskmere
