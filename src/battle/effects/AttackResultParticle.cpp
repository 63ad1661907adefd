/*
 * Shows one number over a fighter and removes it again. The bindable supplies text and colour and
 * starts the mover, whose tween sequence fades and lifts the node and then destroys it. The
 * bindable's task ends once the mover reports that it has finished, or is gone.
 */
#include "battle/effects/AttackResultParticle.h"

#include "battle/config/BattleViewConfig.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/world/WorldLabel.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"

namespace Duskmere {

void AttackResultParticleMover::Describe(TypeBuilder<AttackResultParticleMover>& type) {
    using Self = AttackResultParticleMover;
    type.Base<Component>();
    type.Inject<&Self::_battleViewConfig, &Self::_tweener>();
}

void AttackResultParticleMover::RunAnimation() {
    constexpr float Rise = 0.5F;
    // Divides the durations, so it must be above zero: at 2 each of the three steps takes 0.15
    // seconds, 0.45 in all.
    const float speed = _battleViewConfig->ParticleSpeedMultiplier;
    const auto fade = [this](float alpha) { UpdateTextAlpha(alpha); };
    Node& node = GetNode();
    _animationFinished = false;
    UpdateTextAlpha(0);
    _tweener->Sequence(node)
        .Append(_tweener->Value(node, 0, 1, ALPHA_DURATION / speed, fade).WithEase(Ease::OutCubic))
        .Append(_tweener->MoveLocalY(node, node.LocalPosition().y + Rise, MOVE_DURATION / speed))
        .Append(_tweener->Value(node, 1, 0, ALPHA_DURATION / speed, fade).WithEase(Ease::InCubic))
        .AppendCall([this] { OnAnimationFinished(); });
}

void AttackResultParticleMover::OnCreate() {
    _text = GetNode().GetComponentInChildren<WorldLabel>();
}

/// The bound colour is opaque, and may arrive after the fade has begun.
void AttackResultParticleMover::OnLateUpdate() {
    _text->SetAlpha(_alpha);
}

void AttackResultParticleMover::UpdateTextAlpha(float value) {
    _alpha = value;
    _text->SetAlpha(value);
}

void AttackResultParticleMover::OnAnimationFinished() {
    GetNode().Destroy();
    _animationFinished = true;
}

AttackResultParticleBindable::AttackResultParticleBindable(int damage, Handle<AttackResultParticleMover> mover)
    : _mover(std::move(mover)) {
    Amount = std::to_string(damage);
    // A loss is negative: -12 shows in red, while 12 and 0 show in green.
    TextColor = damage < 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
}

void AttackResultParticleBindable::Describe(TypeBuilder<AttackResultParticleBindable>& type) {
    using Self = AttackResultParticleBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Amount, &Self::TextColor>();
}

Task<> AttackResultParticleBindable::RunAnimation() {
    _mover->RunAnimation();
    // Holds the mover's handle and not `this`; a mover that is gone ends the wait too.
    return WaitUntil([mover = _mover] { return !mover || mover->AnimationFinished(); });
}

} // namespace Duskmere
