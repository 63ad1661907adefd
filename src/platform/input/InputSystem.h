#pragma once

#include "platform/core/Signal.h"
#include "platform/input/Pointer.h"
#include "platform/render/cameras/CameraView.h"
#include "platform/render/display/DisplayEvents.h"

#include <map>

namespace Platform {

class IDisplay;
class MainLoop;
class Node;
class Renderer;

/// A finger anywhere on the screen. Scaled distances count 400 across a portrait screen, whatever its pixels.
struct Finger {
    Vector2 Position{};
    /// Since the last frame.
    Vector2 ScaledDelta{};
    /// Since it came down.
    Vector2 SwipeScaledDelta{};
};

/// A drawable that a finger can land on: a canvas, or an object in the world.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    /// Null when the touch passes through.
    virtual Node* HitTest(const CameraView& view, Vector2 screenPoint) = 0;
};

/// A touchable, and how it shows on the screen. It holds until the scene next changes.
struct TouchSurface {
    ITouchable* Touchable;
    CameraView View;
};

/// The frontmost node that takes a touch there, of surfaces that run from back to front; null when there is none, or
/// when a screen that is being rehearsed covers the point.
Node* HitTest(const std::vector<TouchSurface>& surfaces, Vector2 screenPoint);

/// Delivers the display's fingers, wheel and keys to the components that they are meant for, at the start of a frame.
class InputSystem final : public Object {
public:
    InputSystem(Handle<MainLoop> loop, Handle<IDisplay> display, Handle<Renderer> renderer);
    ~InputSystem() override;

    /// Queues an event for the next frame. A pause lifts every finger.
    void Post(DisplayEvent event);

    /// From back to front.
    std::vector<TouchSurface> Surfaces() const;
    Node* HitTest(Vector2 screenPoint) const { return Platform::HitTest(Surfaces(), screenPoint); }

    /// The node that keys go to. Pressing a control selects it.
    const Handle<Node>& Selected() const { return _selected; }
    void Select(Handle<Node> node);
    /// Whether typed text has somewhere to go.
    bool IsTyping() const;

    /// A finger lifted after a quick stroke, whatever it was over.
    Signal<const Finger&> FingerSwiped;
    /// Every frame, for every finger that is down.
    Signal<const Finger&> FingerUpdated;

private:
    struct Touch;

    void DeliverEvents();
    void Deliver(const FingerEvent& event);
    void Deliver(const WheelEvent& event);
    void Deliver(const KeyEvent& event);
    void Deliver(const TypedTextEvent& event);
    void Deliver(const PauseEvent& event);
    void Deliver(const QuitEvent&) {}
    void Land(const FingerEvent& event);
    void Move(Touch& touch, Vector2 position);
    void Lift(std::int64_t finger, bool isCanceled);
    Finger FingerOf(const Touch& touch) const;
    float GestureScale() const;

    Handle<MainLoop> _loop;
    Handle<IDisplay> _display;
    Handle<Renderer> _renderer;
    std::vector<DisplayEvent> _events;
    std::map<std::int64_t, std::unique_ptr<Touch>> _touches;
    Handle<Node> _selected;
    Subscription _inputPhase;
};

} // namespace Platform
