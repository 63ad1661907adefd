/*
 * Simulates particles on the CPU and draws each as a sprite or a soft box. `Restart` reseeds the
 * generator and resets the clock; after that each late update moves the living particles, drops
 * the expired ones and emits new ones. Positions are kept in the node's space or in world space,
 * and emission and drawing must agree on which. The quality share from the screen scales how many
 * are born, not how they move.
 */
#include "platform/render/world/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/cameras/CameraView.h"
#include "platform/render/display/Screen.h"
#include "platform/render/drawing/DrawList.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

constexpr std::size_t MostParticles = 1000;
constexpr float PrewarmStep = 0.05F;

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Drawable>();
    type.Fields<&Self::_sprite, &Self::_playOnEnable, &Self::_delay, &Self::_duration, &Self::_loop, &Self::_prewarm,
                &Self::_burst, &Self::_rate, &Self::_area, &Self::_radius, &Self::_direction, &Self::_spread,
                &Self::_speed, &Self::_gravity, &Self::_drag, &Self::_lifetime, &Self::_size, &Self::_endScale,
                &Self::_angle, &Self::_spin, &Self::_alignToVelocity, &Self::_color, &Self::_endColor, &Self::_fadeIn,
                &Self::_fadeOut, &Self::_additive, &Self::_worldSpace, &Self::_simulationSpeed>();
    type.Methods<&Self::Play, &Self::Stop>();
    type.Inject<&Self::_random, &Self::_screen>();
}

void ParticleSystem::Play() {
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

void ParticleSystem::Stop() {
    // Inactive systems are included, unlike in `Play`.
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    Simulate(DeltaTime() * _simulationSpeed);
}

void ParticleSystem::Restart() {
    // One draw from the game's source, so that the frame rate and the quality level cannot change its later numbers.
    _generator.seed(static_cast<unsigned>(_random->NextInt(1, std::numeric_limits<int>::max())));
    _particles.clear();
    _isEmitting = true;
    // A negative clock is the delay: nothing is emitted until it reaches zero, where the first
    // burst is due.
    _time = -_delay;
    _nextBurst = 0;
    _owed = 0;
    // Runs for the longest lifetime, so that the oldest particles are already dying when the first
    // frame shows. With a lifetime of up to 1 second that is about 20 steps. A delay uses up part
    // of this time.
    for (float warmed = 0; _prewarm && warmed < _lifetime.y; warmed += PrewarmStep) {
        Simulate(PrewarmStep);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes drag independent of the step: with a drag of 1, two half-second
    // steps keep 0.61 * 0.61 = 0.37 of the speed, as one whole second does.
    const float kept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + _gravity * seconds) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    // Emission comes after the movement, so a new particle is first drawn at age 0, where it was
    // born.
    if (_isEmitting) {
        EmitDuring(seconds);
    }
}

void ParticleSystem::EmitDuring(float seconds) {
    _time += seconds;
    if (_time < 0) {
        return;
    }
    const float share = _screen->ParticleShare();
    if (_time >= _nextBurst) {
        // Rounded up, so a small burst survives a low quality level: 5 at a share of 0.5 gives 3,
        // and 1 still gives 1.
        _owed += std::ceil(static_cast<float>(_burst) * share);
        _nextBurst = _loop ? _time + _duration : HUGE_VALF;
    }
    // The fraction left over is carried to the next step: a rate of 10 in steps of 0.05 seconds
    // owes 0.5 each time and emits on every second one. The cap keeps the count within
    // `MostParticles`, so the unsigned subtraction cannot wrap, and no debt piles up while the
    // system is full.
    _owed = std::min(_owed + _rate * share * seconds, static_cast<float>(MostParticles - _particles.size()));
    for (; _owed >= 1; --_owed) {
        Emit();
    }
    // Checked after emitting, so a system with a duration of 0 still gets its burst out.
    _isEmitting = _loop || _time < _duration;
}

void ParticleSystem::Emit() {
    const Vector2 centred{-0.5F, 0.5F};
    // The spread is centred on the direction: 90 with a spread of 360 gives -90 to 270 degrees.
    const float heading = glm::radians(_direction + _spread * Pick(centred));
    const Vector2 outwards{std::cos(heading), std::sin(heading)};
    const Vector2 place = _area * Vector2{Pick(centred), Pick(centred)};
    // The order of the draws is part of the result: for the same seed, moving or adding a `Pick`
    // changes every later particle.
    Particle particle{.Position = place + outwards * Pick(_radius),
                      .Velocity = outwards * Pick(_speed),
                      .Angle = Pick(_angle),
                      .Spin = Pick(_spin),
                      .Size = Pick(_size),
                      .Lifetime = std::max(Pick(_lifetime), 0.001F)};
    if (_worldSpace) {
        const Matrix& toWorld = GetNode().LocalToWorld();
        // The last component is 1 for a position, which takes the node's translation, and 0 for a
        // velocity, which must not. Gravity is not converted, so here it acts along the world's
        // axes.
        particle.Position = toWorld * Vector4(particle.Position, 0, 1);
        particle.Velocity = toWorld * Vector4(particle.Velocity, 0, 0);
        particle.Size *= glm::length(Vector3(toWorld[1]));
    }
    _particles.push_back(particle);
}

float ParticleSystem::Pick(Vector2 range) {
    return glm::mix(range.x, range.y, static_cast<float>(_generator()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleSystem::Draw(DrawList& list, const CameraView& view) {
    const Matrix toScreen = view.WorldToScreen * SimulationToWorld();
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        const float size = particle.Size * glm::mix(1.0F, _endScale, life);
        const float heading = _alignToVelocity ? std::atan2(particle.Velocity.y, particle.Velocity.x) : 0;
        const Matrix placed = glm::translate(toScreen, Vector3(particle.Position, 0));
        list.SetTransform(glm::rotate(placed, heading + glm::radians(particle.Angle), {0, 0, 1}));
        if (_sprite) {
            const Sprite& sprite = *_sprite->FrameAt(0);
            // `size` is the width and the height follows the picture: a 2 by 1 sprite at size 0.3
            // is drawn 0.3 by 0.15.
            list.AddSprite(sprite, Rect::Around(sprite.Pivot(), sprite.Size() * (size / sprite.Size().x)),
                           PaintAt(life));
        } else {
            list.AddBox(Rect::Around(Vector2(0.5F), Vector2(size / 2)), PaintAt(life),
                        {.Radii = size, .Softness = size / 2});
        }
    }
}

Paint ParticleSystem::PaintAt(float life) const {
    Paint paint(Color::Lerp(_color, _endColor.value_or(_color), life));
    // The lower of the two fades wins. With the default 0.1 and 0.4, a life of 0.05 gives 0.5, and
    // so does 0.8. A fade of 0 counts as 1 and avoids the division.
    paint.Tint.A *= std::min({1.0F, _fadeIn > 0 ? life / _fadeIn : 1, _fadeOut > 0 ? (1 - life) / _fadeOut : 1});
    paint.Additive = _additive;
    return paint;
}

Matrix ParticleSystem::SimulationToWorld() const {
    // World-space particles already hold their final x and y, so the node adds only its depth.
    return _worldSpace ? glm::translate(Matrix(1), {0, 0, GetNode().Position().z}) : GetNode().LocalToWorld();
}

} // namespace Platform
