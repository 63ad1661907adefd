#pragma once

#include "databinding/Bindables.h"
#include "ui/Namespaces.h"

namespace Platform {
class Tweener;
class WorldLabel;
} // namespace Platform

namespace Duskmere {

class BattleViewConfig;

/// Fades a floating number in, raises it, fades it out and destroys it. Its label faces the camera by itself.
class AttackResultParticleMover final : public Component {
public:
    static constexpr float ALPHA_DURATION = 0.3F;
    static constexpr float MOVE_DURATION = 0.3F;

    static void Describe(TypeBuilder<AttackResultParticleMover>& type);

    void RunAnimation();
    bool AnimationFinished() const { return _animationFinished; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void UpdateTextAlpha(float value);
    void OnAnimationFinished();

    Injected<BattleViewConfig> _battleViewConfig;
    Injected<Tweener> _tweener;
    Handle<WorldLabel> _text;
    float _alpha = 0;
    bool _animationFinished = false;
};

/// The number that floats over a fighter who is hit or healed.
class AttackResultParticleBindable final : public BindableObject {
public:
    Property<std::string> Amount{this, "Amount"};
    Property<Color> TextColor{this, "TextColor"};

    AttackResultParticleBindable(int damage, Handle<AttackResultParticleMover> mover);
    static void Describe(TypeBuilder<AttackResultParticleBindable>& type);

    Task<> RunAnimation();

private:
    Handle<AttackResultParticleMover> _mover;
};

} // namespace Duskmere
