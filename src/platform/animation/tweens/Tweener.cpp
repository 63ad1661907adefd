/*
 * Keeps every tween in one list and moves them all in the loop's Animate phase by the frame's
 * delta time. The factory methods only differ in the step they build; all go through Add, which
 * hands out the id. Cancel and Finish work on copied lists of the matching tweens, so callbacks
 * may start new ones meanwhile. A tween that is over stays in the list until the end of the next
 * Update.
 */
#include "platform/animation/tweens/Tweener.h"

#include "platform/animation/tweens/TweenSteps.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/tasks/MainLoop.h"

namespace Platform {

namespace {

constexpr float AllTheTimeItNeeds = std::numeric_limits<float>::infinity();

} // namespace

// _loop is declared before _frames, so it is set by the time Join is called on it; the parameter
// has been moved from by then.
Tweener::Tweener(Handle<MainLoop> loop)
    : _loop(std::move(loop)), _frames(_loop->Join(FramePhase::Animate, [this] { Update(); })) {}

Tween& Tweener::Value(Node& owner, float from, float to, float seconds, std::function<void(float)> onStep) {
    return Add(&owner, seconds, StepTowards(to, [from] { return from; }, std::move(onStep)));
}

Tween& Tweener::Value(Node& owner, Vector2 from, Vector2 to, float seconds, std::function<void(Vector2)> onStep) {
    return Add(&owner, seconds, StepTowards(to, [from] { return from; }, std::move(onStep)));
}

Tween& Tweener::Move(Node& node, Vector3 to, float seconds) {
    return Add(&node, seconds, StepMember(node, to, &Node::Position, &Node::SetPosition));
}

Tween& Tweener::MoveLocal(Node& node, Vector3 to, float seconds) {
    return Add(&node, seconds, StepMember(node, to, &Node::LocalPosition, &Node::SetLocalPosition));
}

Tween& Tweener::MoveLocalY(Node& node, float to, float seconds) {
    return Add(&node, seconds, StepAxis(node, 1, to, &Node::LocalPosition, &Node::SetLocalPosition));
}

Tween& Tweener::Scale(Node& node, Vector3 to, float seconds) {
    return Add(&node, seconds, StepMember(node, to, &Node::LocalScale, &Node::SetLocalScale));
}

Tween& Tweener::RotateAround(Node& node, Vector3 axis, float degrees, float seconds) {
    return Add(&node, seconds, [&node, axis, degrees, start = std::optional<Quaternion>()](float progress) mutable {
        // The first step stores the starting rotation and later ones reuse it. Each step is
        // computed from that start, so rounding does not add up: at 90 degrees and progress 0.5
        // the node stands at start times 45 degrees.
        start = start.value_or(node.LocalRotation());
        node.SetLocalRotation(*start * glm::angleAxis(glm::radians(degrees * progress), glm::normalize(axis)));
    });
}

Tween& Tweener::DelayedCall(Node& owner, float seconds, std::function<void()> callback) {
    return Add(&owner, seconds, nullptr).OnComplete(std::move(callback));
}

Tween& Tweener::DelayedCall(float seconds, std::function<void()> callback) {
    return Add(nullptr, seconds, nullptr).OnComplete(std::move(callback));
}

Tween& Tweener::Sequence(Node& owner) {
    return Add(&owner, 0, nullptr);
}

void Tweener::Cancel(const Node& node) {
    Cancel(RunningOn(node));
}

void Tweener::Cancel(TweenId id) {
    Cancel(RunningAs(id));
}

void Tweener::Finish(TweenId id) {
    Advance(RunningAs(id), AllTheTimeItNeeds);
}

void Tweener::Finish(const Node& node) {
    Advance(RunningOn(node), AllTheTimeItNeeds);
}

bool Tweener::IsTweening(const Node& node) const {
    return !RunningOn(node).empty();
}

bool Tweener::IsTweening(TweenId id) const {
    return !RunningAs(id).empty();
}

void Tweener::Dispose() {
    // Frames stop first, and the list is emptied before the first tween is cancelled.
    _frames.Reset();
    Cancel(std::exchange(_tweens, {}));
}

Tween& Tweener::Add(Handle<Node> owner, float seconds, Tween::Step step) {
    // The list holds shared pointers, so the returned reference stays valid when the vector grows.
    // Ids start at 1.
    return *_tweens.emplace_back(
        std::make_shared<Tween>(TweenId{++_lastId}, std::move(owner), seconds, std::move(step)));
}

Tweener::Tweens Tweener::RunningOn(const Node& node) const {
    Tweens running;
    // A tween without an owner matches no node. Those already over have to be left out, as they
    // linger until Update erases them.
    std::ranges::copy_if(_tweens, std::back_inserter(running),
                         [&](const auto& tween) { return !tween->_isOver && tween->_owner.Get() == &node; });
    return running;
}

Tweener::Tweens Tweener::RunningAs(TweenId id) const {
    Tweens running;
    std::ranges::copy_if(_tweens, std::back_inserter(running),
                         [&](const auto& tween) { return !tween->_isOver && tween->Id() == id; });
    return running;
}

void Tweener::Advance(const Tweens& tweens, float seconds) {
    for (const auto& tween : tweens) {
        // A throwing callback costs only its own tween: it is logged and cancelled, and the rest
        // still advance. Appended tweens are passed over here, for Finish as well as for the
        // frame.
        try {
            if (!tween->_isAppended) {
                tween->Advance(seconds);
            }
        } catch (...) {
            Log::Exception(std::current_exception());
            tween->Cancel();
        }
    }
}

void Tweener::Cancel(const Tweens& tweens) {
    for (const auto& tween : tweens) {
        tween->Cancel();
    }
}

void Tweener::Update() {
    // A copy: what a callback starts takes its first step in the next frame.
    Advance(Tweens(_tweens), _loop->DeltaTime());
    std::erase_if(_tweens, [](const auto& tween) { return tween->_isOver; });
}

} // namespace Platform
