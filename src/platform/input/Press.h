#pragma once

#include "platform/core/Handle.h"
#include "platform/input/Pointer.h"

namespace Platform {

class Node;

/// What one finger does to the node that it landed on, from coming down to lifting: a click, a drag or nothing.
class Press {
public:
    /// The node that a press on `hit` goes to; null when there is none.
    static Node* ReceiverOf(Node* hit);

    /// Tells the receiver that the finger is down.
    Press(Node* hit, Vector2 position);

    /// `hit` is what is under the finger now. It begins to drag once it `hasTravelled`.
    void Move(Vector2 position, Node* hit, bool hasTravelled);
    /// Clicks when `hit` leads to the node that was pressed and nothing was dragged.
    void End(Node* hit);

private:
    bool IsOverPressed(Node* hit) const;
    void BeginDrag(Node* receiver);
    void Exit();

    PointerEvent _event;
    Handle<Node> _landedOn;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
    bool _isDragging = false;
    bool _hasExited = false;
};

} // namespace Platform
