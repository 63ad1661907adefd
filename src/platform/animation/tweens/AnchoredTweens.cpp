/*
 * Makes tweens of a node's anchored position, whole or along one axis. The RectTransform is looked
 * up when the tween is made, but the starting position is read at its first step.
 */
#include "platform/animation/tweens/TweenSteps.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {

namespace {

constexpr auto GetPosition = &RectTransform::AnchoredPosition;
constexpr auto SetPosition = &RectTransform::SetAnchoredPosition;

} // namespace

Tween& Tweener::MoveAnchored(Node& node, Vector2 to, float seconds) {
    return Add(&node, seconds, StepMember(RectTransform::Of(node), to, GetPosition, SetPosition));
}

Tween& Tweener::MoveAnchoredX(Node& node, float to, float seconds) {
    // Each step rereads the vector and changes one axis, so tweens of x and y can run together.
    return Add(&node, seconds, StepAxis(RectTransform::Of(node), 0, to, GetPosition, SetPosition));
}

Tween& Tweener::MoveAnchoredY(Node& node, float to, float seconds) {
    return Add(&node, seconds, StepAxis(RectTransform::Of(node), 1, to, GetPosition, SetPosition));
}

} // namespace Platform
