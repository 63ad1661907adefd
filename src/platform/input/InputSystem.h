#pragma once

#include "platform/core/Signal.h"
#include "platform/input/Pointer.h"
#include "platform/render/display/DisplayEvents.h"

#include <map>

namespace Platform {

class IDisplay;
class MainLoop;
class Node;
class Press;

/// A finger anywhere on the screen. Scaled distances are the same for the same gesture on every screen.
struct Finger {
    Vector2 Position{};
    /// Since the last frame.
    Vector2 ScaledDelta{};
    /// Since it came down.
    Vector2 SwipeScaledDelta{};
};

/// Something that a finger can land on: a canvas, or an object in the world.
class ITouchLayer {
public:
    virtual ~ITouchLayer() = default;
    /// Greater is asked first; of equals, the one added last.
    virtual double TouchOrder() const = 0;
    /// Null when the touch passes through.
    virtual Node* HitTest(Vector2 screenPoint) = 0;
};

/// Delivers the display's fingers, wheel and keys to the components that they are meant for, at the start of a frame.
class InputSystem final : public Object {
public:
    InputSystem(Handle<MainLoop> loop, Handle<IDisplay> display);
    ~InputSystem() override;

    /// Queues an event for the next frame. A pause lifts every finger.
    void Post(DisplayEvent event);

    Subscription AddLayer(ITouchLayer& layer);
    /// The frontmost node that takes a touch there; null when there is none.
    Node* HitTest(Vector2 screenPoint) const;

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
    void Lift(std::int64_t finger, bool isCanceled);
    Finger FingerOf(const Touch& touch) const;
    float GestureScale() const;

    Handle<MainLoop> _loop;
    Handle<IDisplay> _display;
    std::vector<DisplayEvent> _events;
    std::vector<ITouchLayer*> _layers;
    std::map<std::int64_t, std::shared_ptr<Touch>> _touches;
    Handle<Node> _selected;
    Subscription _inputPhase;
};

} // namespace Platform
