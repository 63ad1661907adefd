#pragma once

#include "platform/animation/tweens/Tweener.h"
#include "platform/container/Injected.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// The base of components that play a tween each time they are enabled. Each runs one tween or delay at a time.
class TweenComponent : public Component {
public:
    static void Describe(TypeBuilder<TweenComponent>& type);

protected:
    /// Cancels the one before.
    void Play(const Tween& tween);

    Injected<Tweener> _tweener;

private:
    void OnDestroy() override;

    TweenId _running = TweenId::None;
};

/// Slides its node between two anchored positions.
class MoveTween final : public TweenComponent {
public:
    static void Describe(TypeBuilder<MoveTween>& type);

    void StartAnimation();

private:
    void OnEnable() override;

    float _animationStartDelay = 0;
    float _animationDuration = 1;
    Vector2 _from{0};
    Vector2 _to{0};
};

/// Spins its node clockwise, for ever.
class RotationTween final : public TweenComponent {
    void OnEnable() override;
};

/// Scales a node, by default its own, from whatever size it has.
class ScaleTween final : public TweenComponent {
public:
    static void Describe(TypeBuilder<ScaleTween>& type);

    void StartAnimation();

private:
    void OnEnable() override;

    Handle<Node> _target;
    float _animationStartDelay = 0;
    float _animationDuration = 1;
    Vector3 _to{0};
};

} // namespace Duskmere
