/*
 * Turns one finger's course into pointer and drag calls on nodes. The constructor picks a
 * receiver, `Move` may turn the press into a drag, and `End` closes whatever is under way. Nodes
 * are held by handle, so one that has gone is skipped.
 */
#include "platform/input/Press.h"

#include "platform/input/Handlers.h"

namespace Platform {
namespace {

template <class Predicate>
Node* DragReceiver(Node* node, Predicate accepts) {
    while (node && std::ranges::none_of(HandlersOn<IDragHandler>(*node), accepts)) {
        node = node->Parent();
    }
    return node;
}

} // namespace

Node* Press::ReceiverOf(Node* hit) {
    return NearestHandling<IPointerDownHandler, IPointerClickHandler>(hit);
}

Press::Press(Node* hit, Vector2 position) : _event{.Position = position, .PressPosition = position}, _landedOn(hit) {
    if (Node* catcher = DragReceiver(hit, &IDragHandler::CatchesPress)) {
        BeginDrag(catcher);
    } else {
        _pressed = ReceiverOf(hit);
        Tell(_pressed, &IPointerDownHandler::OnPointerDown, _event);
    }
}

void Press::Move(Vector2 position, Node* hit, bool hasTravelled) {
    _event.Delta = position - _event.Position;
    _event.Position = position;
    if (!_isDragging && hasTravelled) {
        const Vector2 direction = position - _event.PressPosition;
        // When no node accepts the direction, `_isDragging` stays false and a later move asks
        // again.
        BeginDrag(DragReceiver(_landedOn.Get(), [&](const auto& handler) { return handler->AcceptsDrag(direction); }));
    }
    if (_isDragging) {
        Tell(_dragged, &IDragHandler::OnDrag, _event);
    } else if (!IsOverPressed(hit)) {
        Exit();
    }
}

void Press::End(Node* hit) {
    // Settled before the handlers run, since they may change the state it depends on.
    const bool isClick = !_isDragging && IsOverPressed(hit);
    Tell(_pressed, &IPointerUpHandler::OnPointerUp, _event);
    if (isClick) {
        Tell(_pressed, &IPointerClickHandler::OnPointerClick, _event);
    }
    Tell(_dragged, &IDragHandler::OnEndDrag, _event);
    Exit();
}

bool Press::IsOverPressed(Node* hit) const {
    return hit && _pressed && hit->IsWithin(*_pressed);
}

void Press::BeginDrag(Node* receiver) {
    _dragged = receiver;
    if (!_dragged) {
        return;
    }
    _isDragging = true;
    // Another node taking the drag ends the press at once, and clearing `_pressed` keeps `End`
    // from telling it again. A node that drags itself stays pressed until the lift.
    if (_dragged != _pressed) {
        Tell(_pressed, &IPointerUpHandler::OnPointerUp, _event);
        Exit();
        _pressed = nullptr;
    }
    Tell(_dragged, &IDragHandler::OnBeginDrag, _event);
}

void Press::Exit() {
    // The exit goes out once, even if the finger slides off, returns and lifts.
    if (!std::exchange(_hasExited, true)) {
        Tell(_pressed, &IPointerExitHandler::OnPointerExit, _event);
    }
}

} // namespace Platform
