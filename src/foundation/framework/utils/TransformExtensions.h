#pragma once

#include "foundation/Namespaces.h"

namespace Platform {
class Node;
}

namespace Tolvane::Weyrholt::Client {

/// Each changes one component of a node's placement and keeps the others.
namespace TransformExtensions {

void SetPositionX(Node& node, float x);
void SetPositionY(Node& node, float y);
void SetPositionZ(Node& node, float z);
void SetLocalPositionX(Node& node, float x);
void SetLocalPositionY(Node& node, float y);
void SetLocalPositionZ(Node& node, float z);
void SetLocalScaleX(Node& node, float x);
void SetLocalScaleY(Node& node, float y);
void SetLocalScaleZ(Node& node, float z);

// These set a raw component of the quaternion, not an angle, and do not normalise.
void SetLocalRotationX(Node& node, float x);
void SetLocalRotationY(Node& node, float y);
void SetLocalRotationZ(Node& node, float z);
void SetLocalRotationW(Node& node, float w);

} // namespace TransformExtensions

} // namespace Tolvane::Weyrholt::Client
