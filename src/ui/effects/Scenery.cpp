/*
 * Animates background scenery and lays out rings of sprites. MistController makes its wisps once
 * at start, then each frame turns them about the vertical axis and sets their height from the main
 * loop's time. SceneAliver reads one curve at two rates, for a symbol's alpha and for its tilt.
 * CircleSpritePlacer works only when Generate is called, and shares the circle and facing helpers
 * with the mist.
 */
#include "ui/effects/Scenery.h"

#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/tasks/MainLoop.h"

#include <glm/gtc/quaternion.hpp>

#include <numbers>

namespace Duskmere {

namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr Vector3 Up{0, 1, 0};
constexpr float MistHeight = 2.67F;
constexpr float MistBob = 0.2F;
constexpr float LoopsPerSway = 10;
constexpr float SwayDegrees = 30;

// Zero radians points along positive z, and a quarter turn along positive x.
Vector3 OnCircle(float radius, float radians) {
    return {radius * std::sin(radians), 0, radius * std::cos(radians)};
}

// The direction must be neither zero, which cannot be normalised, nor vertical, which leaves no
// sideways axis when crossed with Up.
Quaternion LookingAlong(Vector3 direction) {
    return glm::quatLookAtLH(glm::normalize(direction), Up);
}

} // namespace

void MistController::Describe(TypeBuilder<MistController>& type) {
    using Self = MistController;
    type.Base<Component>();
    type.Fields<&Self::_mistTemplates, &Self::_mistCount, &Self::_distance, &Self::_maxAngularSpeed,
                &Self::_minAngularSpeed>();
    type.Inject<&Self::_random>();
}

void MistController::OnStart() {
    for (int made = 0; made < _mistCount; ++made) {
        _mists.push_back({.Wisp = &CreateWisp(), .Speed = PickSpeed()});
    }
}

Node& MistController::CreateWisp() {
    const auto& original = _mistTemplates.at(_random->NextInt(0, static_cast<int>(_mistTemplates.size())));
    const float direction = _random->NextFloat(0, FullTurn);
    // With the default distance of 20 the wisps stand 18 to 20 units out, which gives the ring
    // some depth.
    const Vector3 position = OnCircle(_distance * _random->NextFloat(0.9F, 1), direction) + Up * MistHeight;

    Node& wisp = GetNode().InstantiateChild(*original);
    wisp.SetPosition(position);
    wisp.SetRotation(LookingAlong(position));
    return wisp;
}

float MistController::PickSpeed() const {
    const float sign = glm::sign(_random->NextFloat() - 0.5F);
    return sign * _random->NextFloat(_minAngularSpeed, _maxAngularSpeed);
}

void MistController::OnUpdate() {
    const double time = MainLoop::Current().Time();
    for (const auto& [wisp, speed] : _mists) {
        const Quaternion turn = glm::angleAxis(glm::radians(speed * DeltaTime()), Up);
        Vector3 position = turn * wisp->Position();
        // The height is set afresh, not added to, so it stays between 2.47 and 2.87. At 2 degrees
        // a second one bob takes about 6.3 seconds.
        position.y = MistHeight + MistBob * static_cast<float>(std::sin(time * speed * 0.5));
        wisp->SetPosition(position);
        // Normalising keeps rounding errors from building up in a rotation that is multiplied anew
        // each frame.
        wisp->SetRotation(glm::normalize(turn * wisp->Rotation()));
    }
}

void SceneAliver::Describe(TypeBuilder<SceneAliver>& type) {
    type.Base<Component>();
    type.Fields<&SceneAliver::_symbol, &SceneAliver::_curve, &SceneAliver::_loopTime>();
}

void SceneAliver::OnUpdate() {
    _symbol->SetAlpha(CurveNow(_loopTime));
    // A curve value of 0 tilts by -15 degrees, 0.5 by none and 1 by 15.
    const float sway = (CurveNow(_loopTime * LoopsPerSway) - 0.5F) * SwayDegrees;
    _symbol->GetNode().SetRotation(Quaternion(glm::radians(Vector3(90, sway, 0))));
}

// Reads the curve at the elapsed fraction of the period: 12.5 seconds into a period of 10 gives
// 0.25. The period must not be zero.
float SceneAliver::CurveNow(float period) const {
    return _curve.Evaluate(static_cast<float>(glm::fract(MainLoop::Current().Time() / period)));
}

void CircleSpritePlacer::Describe(TypeBuilder<CircleSpritePlacer>& type) {
    type.Base<Component>();
    type.Fields<&CircleSpritePlacer::_spriteToPlace, &CircleSpritePlacer::_distance>();
    type.Methods<&CircleSpritePlacer::Generate>();
}

// Each call adds another ring and leaves earlier copies in place. With a width of 1 and a distance
// of 10, 62.8 rounds down to 62 copies, and the radius becomes about 9.77.
void CircleSpritePlacer::Generate() {
    const Handle<Template> original = _spriteToPlace;
    const float width = 0.1F * original->Root().GetComponent<SpriteRenderer>()->Bounds().Width;
    // A width of zero gives no copies, where the division would give an infinite count that cannot
    // be cast to int.
    const float count = width > 0 ? std::floor(_distance * FullTurn / width) : 0;
    // A little less than the full circle, so that neighbours overlap.
    const float radius = width * count * 0.99F / FullTurn;
    for (int index = 0; index < static_cast<int>(count); ++index) {
        Node& copy = GetNode().InstantiateChild(*original);
        copy.SetPosition(OnCircle(radius, static_cast<float>(index) / count * FullTurn));
        copy.SetRotation(LookingAlong(GetNode().Position() - copy.Position()));
    }
    Log::Info(Format("{0}", count));
}

} // namespace Duskmere
