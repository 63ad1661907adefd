/*
 * Converts a node's placement between local and world space. Position, rotation and scale are
 * stored relative to the parent, and world values are worked out by recursing up the parents. The
 * local setters report real changes through OnMoved, which marks the cached matrices of the node
 * and its descendants stale; LocalToWorld rebuilds one when it is next asked for.
 */
#include "platform/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {
namespace {

/// Nothing can be placed under a scale of zero, so such an axis is left as it is.
Vector3 Undo(Vector3 scaled, Vector3 scale) {
    // For scaled (6, 5, 8) and scale (2, 0, 4) the divisor becomes (2, 1, 4), and the result is
    // (3, 5, 2).
    return scaled / glm::mix(scale, Vector3(1), glm::equal(scale, Vector3(0)));
}

} // namespace

void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) {
        OnMoved();
    }
}

void Node::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) {
        OnMoved();
    }
}

Vector3 Node::LocalEulerAngles() const {
    // The angles are derived from the quaternion, so they can differ from those set: 270 degrees
    // about z comes back as about -90.
    return glm::degrees(glm::eulerAngles(_localRotation));
}

void Node::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Quaternion(glm::radians(degrees)));
}

void Node::SetLocalScale(Vector3 scale) {
    scale.z = scale.z == 0 ? 1 : scale.z;
    if (std::exchange(_localScale, scale) != scale) {
        OnMoved();
    }
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 Node::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

const Matrix& Node::LocalToWorld() const {
    if (std::exchange(_isWorldMatrixStale, false)) {
        // Scale applies first, then rotation, then the position in the fourth column, and the
        // parent's matrix last.
        Matrix local = glm::scale(glm::mat4_cast(_localRotation), _localScale);
        local[3] = Vector4(_localPosition, 1);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

Vector3 Node::TransformPoint(Vector3 local) const {
    return LocalToWorld() * Vector4(local, 1);
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    // The steps of LocalToWorld are undone in reverse, outermost ancestor first. Without a parent
    // or rotation, position x 1 and scale 2 turn world x 5 into (5 - 1) / 2 = 2.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Undo(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

void Node::KeepWorldPlacementUnder(const Node* parent) {
    // The world values are read before the first setter runs, because the setters change what
    // these getters return. A world scale of 6 under a parent of 3 becomes a local 2.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    SetLocalScale(parent ? Undo(scale, parent->LossyScale()) : scale);
}

void Node::OnMoved() {
    InvalidateWorldMatrix();
}

// LocalToWorld keeps the shortcut below valid: refreshing a node refreshes its stale ancestors
// too.
void Node::InvalidateWorldMatrix() {
    // Below a stale node everything is stale already.
    if (!std::exchange(_isWorldMatrixStale, true)) {
        for (const auto& child : _children) {
            child->InvalidateWorldMatrix();
        }
    }
}

} // namespace Platform
