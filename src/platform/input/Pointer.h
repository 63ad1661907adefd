#pragma once

#include "platform/core/Math.h"

namespace Platform {

class Camera;

/// A finger that is on the screen, or has just left it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vector2 Position{};
    Vector2 PressPosition{};
    /// Since the event before.
    Vector2 Delta{};
};

// A component takes touches by implementing these. An event goes to the node that was hit or, when nothing there
// handles it, to the nearest ancestor that does.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told on the node that was pressed, when the finger lifts or begins to drag something else.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The finger lifted over the node that it had pressed.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The finger left the node that it had pressed: it slid off, began to drag something else, or lifted.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// False leaves a drag that sets off in that direction to an ancestor.
    virtual bool AcceptsDrag(Vector2 /*direction*/) const { return true; }
    /// True takes a new press for itself at once, as a gliding list does, so that nothing in it is clicked.
    virtual bool CatchesPress() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    /// False leaves the wheel to an ancestor that does, if there is one.
    virtual bool ScrollsVertically() const { return true; }
    /// `notches.y` is positive towards the top.
    virtual void OnScroll(Vector2 notches) = 0;
};

/// Is asked about every touch on its node or below it. A refused touch falls through to what lies behind.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    /// Canvases lie on the screen itself, and pass no camera.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace Platform
