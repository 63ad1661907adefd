/*
 * Changes one component of a node's position, scale or rotation by reading the whole value,
 * replacing that member in a copy and setting the whole again. World and local positions go
 * through their own getter and setter, so the two are not mixed.
 */
#include "foundation/framework/utils/TransformExtensions.h"

#include "platform/scene/Node.h"

namespace Tolvane::Weyrholt::Client::TransformExtensions {
namespace {

// The pointer to member picks the component, so one template serves both `Vector3` and
// `Quaternion`. With (1, 2, 3), `&Vector3::y` and 5 it returns (1, 5, 3).
template <class T>
T With(T whole, float T::* component, float value) {
    whole.*component = value;
    return whole;
}

} // namespace

void SetPositionX(Node& node, float x) {
    node.SetPosition(With(node.Position(), &Vector3::x, x));
}

void SetPositionY(Node& node, float y) {
    node.SetPosition(With(node.Position(), &Vector3::y, y));
}

void SetPositionZ(Node& node, float z) {
    node.SetPosition(With(node.Position(), &Vector3::z, z));
}

void SetLocalPositionX(Node& node, float x) {
    node.SetLocalPosition(With(node.LocalPosition(), &Vector3::x, x));
}

void SetLocalPositionY(Node& node, float y) {
    node.SetLocalPosition(With(node.LocalPosition(), &Vector3::y, y));
}

void SetLocalPositionZ(Node& node, float z) {
    node.SetLocalPosition(With(node.LocalPosition(), &Vector3::z, z));
}

void SetLocalScaleX(Node& node, float x) {
    node.SetLocalScale(With(node.LocalScale(), &Vector3::x, x));
}

void SetLocalScaleY(Node& node, float y) {
    node.SetLocalScale(With(node.LocalScale(), &Vector3::y, y));
}

void SetLocalScaleZ(Node& node, float z) {
    node.SetLocalScale(With(node.LocalScale(), &Vector3::z, z));
}

// A new rotation takes all four setters, and between the calls the node holds a mixture of the old
// and the new components.
void SetLocalRotationX(Node& node, float x) {
    node.SetLocalRotation(With(node.LocalRotation(), &Quaternion::x, x));
}

void SetLocalRotationY(Node& node, float y) {
    node.SetLocalRotation(With(node.LocalRotation(), &Quaternion::y, y));
}

void SetLocalRotationZ(Node& node, float z) {
    node.SetLocalRotation(With(node.LocalRotation(), &Quaternion::z, z));
}

void SetLocalRotationW(Node& node, float w) {
    node.SetLocalRotation(With(node.LocalRotation(), &Quaternion::w, w));
}

} // namespace Tolvane::Weyrholt::Client::TransformExtensions
