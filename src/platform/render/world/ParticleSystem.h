#pragma once

#include "platform/render/Drawable.h"

#include <random>

namespace Platform {

class IRandom;
class Screen;
class Sprite;
struct Paint;

/// Emits short-lived sprites: sparks, smoke, petals. A field with two numbers is a range that each particle draws from.
/// Distances are world units, angles degrees counter-clockwise from the right.
class ParticleSystem final : public Drawable {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts from the beginning, and so do the systems below it.
    void Play();
    /// Emits no more, here and below; what is in the air lives out its life.
    void Stop();
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }

private:
    struct Particle {
        Vector2 Position;
        Vector2 Velocity;
        float Angle;
        float Spin;
        float Size;
        float Lifetime;
        float Age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list, const CameraView& view) override;

    void Restart();
    void Simulate(float seconds);
    void EmitDuring(float seconds);
    void Emit();
    float Pick(Vector2 range);
    Paint PaintAt(float life) const;
    Matrix SimulationToWorld() const;

    /// A soft dot when there is none.
    std::shared_ptr<Sprite> _sprite;
    bool _playOnEnable = true;
    float _delay = 0;
    /// How long it emits for; with `loop`, the time from one burst to the next.
    float _duration = 1;
    bool _loop = false;
    /// Starts as if it had been running for a while.
    bool _prewarm = false;
    int _burst = 0;
    /// Particles a second.
    float _rate = 0;
    /// They are born anywhere in this box, and then this far out in their direction.
    Vector2 _area{0};
    Vector2 _radius{0};
    float _direction = 90;
    float _spread = 360;
    Vector2 _speed{1};
    Vector2 _gravity{0};
    /// The share of their speed that they lose in a second, continuously.
    float _drag = 0;
    Vector2 _lifetime{1};
    Vector2 _size{0.3F};
    /// Times their size, at the end of their life.
    float _endScale = 1;
    Vector2 _angle{0};
    Vector2 _spin{0};
    /// Turns them to fly right side first.
    bool _alignToVelocity = false;
    Color _color = Color::White();
    std::optional<Color> _endColor;
    /// Shares of their life.
    float _fadeIn = 0.1F;
    float _fadeOut = 0.4F;
    bool _additive = false;
    /// Leaves them behind when the node moves, as a trail.
    bool _worldSpace = false;
    float _simulationSpeed = 1;
    Injected<IRandom> _random;
    Injected<Screen> _screen;

    std::minstd_rand _generator;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _time = 0;
    float _nextBurst = 0;
    float _owed = 0;
};

} // namespace Platform
