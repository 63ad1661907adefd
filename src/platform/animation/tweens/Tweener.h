#pragma once

#include "platform/animation/tweens/Tween.h"
#include "platform/container/Roles.h"
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"

#include <vector>

namespace Platform {

class MainLoop;

/// Makes tweens and moves them on every frame, whether or not their nodes are active. A move or a scale starts from
/// where the node is at the tween's first step.
class Tweener final : public Object, public IDisposable {
public:
    explicit Tweener(Handle<MainLoop> loop);

    Tween& Value(Node& owner, float from, float to, float seconds, std::function<void(float)> onStep);
    Tween& Value(Node& owner, Vector2 from, Vector2 to, float seconds, std::function<void(Vector2)> onStep);

    /// To a world position.
    Tween& Move(Node& node, Vector3 to, float seconds);
    Tween& MoveLocal(Node& node, Vector3 to, float seconds);
    Tween& MoveLocalY(Node& node, float to, float seconds);

    /// To an anchored position, for a node of a canvas.
    Tween& MoveAnchored(Node& node, Vector2 to, float seconds);
    Tween& MoveAnchoredX(Node& node, float to, float seconds);
    Tween& MoveAnchoredY(Node& node, float to, float seconds);

    Tween& Scale(Node& node, Vector3 to, float seconds);

    /// By that many degrees about an axis of the node's own; about z, positive is counter-clockwise.
    Tween& RotateAround(Node& node, Vector3 axis, float degrees, float seconds);

    Tween& DelayedCall(Node& owner, float seconds, std::function<void()> callback);
    /// Bound to no node: the callback has to look after what it captures.
    Tween& DelayedCall(float seconds, std::function<void()> callback);

    /// An empty tween, to append others to.
    Tween& Sequence(Node& owner);

    /// Cancelling calls no callback. An id whose tween is over is passed over.
    void Cancel(const Node& node);
    void Cancel(TweenId id);

    /// Takes the last step and completes, now.
    void Finish(TweenId id);
    void Finish(const Node& node);

    bool IsTweening(const Node& node) const;
    bool IsTweening(TweenId id) const;

    void Dispose() override;

private:
    using Tweens = std::vector<std::shared_ptr<Tween>>;

    Tween& Add(Handle<Node> owner, float seconds, Tween::Step step);
    Tweens RunningOn(const Node& node) const;
    Tweens RunningAs(TweenId id) const;
    static void Advance(const Tweens& tweens, float seconds);
    static void Cancel(const Tweens& tweens);
    void Update();

    Handle<MainLoop> _loop;
    Tweens _tweens;
    std::uint64_t _lastId = 0;
    Subscription _frames;
};

} // namespace Platform
