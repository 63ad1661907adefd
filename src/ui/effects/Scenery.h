#pragma once

#include "platform/animation/Curve.h"
#include "platform/container/Injected.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class IRandom;
class SpriteRenderer;
class Template;
} // namespace Platform

namespace Duskmere {

/// A ring of mist that drifts around the world's origin.
class MistController final : public Component {
public:
    static void Describe(TypeBuilder<MistController>& type);

private:
    struct Mist {
        Handle<Node> Wisp;
        /// Degrees a second. It also sets how fast the wisp bobs.
        float Speed;
    };

    void OnStart() override;
    void OnUpdate() override;
    Node& CreateWisp();
    float PickSpeed() const;

    std::vector<std::shared_ptr<Template>> _mistTemplates;
    int _mistCount = 100;
    float _distance = 20;
    float _maxAngularSpeed = 3;
    float _minAngularSpeed = 1;
    Injected<IRandom> _random;
    std::vector<Mist> _mists;
};

/// Makes a symbol on the ground pulse once a loop, and sway once in ten.
class SceneAliver final : public Component {
public:
    static void Describe(TypeBuilder<SceneAliver>& type);

private:
    void OnUpdate() override;
    float CurveNow(float period) const;

    Handle<SpriteRenderer> _symbol;
    Curve _curve;
    float _loopTime = 1;
};

/// An authoring aid that stands copies of a sprite edge to edge in a circle, facing inwards.
class CircleSpritePlacer final : public Component {
public:
    static void Describe(TypeBuilder<CircleSpritePlacer>& type);

    void Generate();

private:
    std::shared_ptr<Template> _spriteToPlace;
    float _distance = 10;
};

/// Marks the root of a story's template.
class NarrativeRootObject final : public Component {};

} // namespace Duskmere
