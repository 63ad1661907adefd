#pragma once

#include "characters/skills/Skill.h"
#include "databinding/Bindables.h"
#include "databinding/values/Tuple.h"
#include "foundation/game/ids/WorldIds.h"
#include "ui/Namespaces.h"

namespace Platform {
class Tweener;
}

namespace Duskmere {

class BattleViewConfig;

/// One icon over a fighter's bars.
class StatusEffectBindable final : public BindableObject {
public:
    Property<Duskmere::EffectType> EffectType{this, "EffectType"};

    explicit StatusEffectBindable(Duskmere::EffectType effectType) { EffectType = effectType; }
    static void Describe(TypeBuilder<StatusEffectBindable>& type);
};

/// What shows over a fighter: health, a second bar for build-up or the heroine's return, a planet and status icons.
class BattleStatusBarsBindable final : public BindableSceneBehaviour {
public:
    static constexpr float ANIMATION_DURATION = 0.5F;

    Property<int> InitialHealth{this, "InitialHealth"};
    Property<int> CurrentHealth{this, "CurrentHealth"};
    Property<int> MaxBuildBar{this, "MaxBuildBar"};
    Property<int> CurrentBuildBar{this, "CurrentBuildBar"};
    Property<bool> IsMCOnCooldown{this, "IsMCOnCooldown"};
    Property<bool> ShowBuildupBar{this, "ShowBuildupBar"};
    /// The turns counted, and the turns to count.
    Property<Tuple<int, int>> CooldownValues{this, "CooldownValues"};
    Property<Duskmere::PlanetId> PlanetId{this, "PlanetId"};
    ListProperty<std::shared_ptr<StatusEffectBindable>> ActiveStatusEffects{this, "ActiveStatusEffects"};

    // The same, in the form in which they are drawn.
    Property<float> HealthFill{this, "HealthFill", 1};
    Property<float> BuildFill{this, "BuildFill"};
    Property<std::string> CooldownText{this, "CooldownText"};

    static void Describe(TypeBuilder<BattleStatusBarsBindable>& type);

    /// Also fills the health bar.
    void SetInitialHealth(int health);
    Task<> UpdateHealth(int healthDelta);
    Task<> UpdateBuildBar(int current);
    void ToggleBuildUpBar(bool enable) { ShowBuildupBar = enable; }
    void ToggleCooldown(bool enable);
    void SetReviveCooldownValues(Tuple<int, int> values);
    void ActivateStatusEffect(EffectType effectType);
    /// Takes away one icon of that type, if there is any.
    void RemoveStatusEffect(EffectType effectType);

private:
    void OnCreate() override;
    float AnimationDuration() const;
    Task<> Glide(int from, int to, std::function<void(float)> show);

    Injected<BattleViewConfig> _battleViewConfig;
    Injected<Tweener> _tweener;
};

} // namespace Duskmere
