#pragma once

#include "platform/container/Injected.h"
#include "platform/core/SourceLocation.h"
#include "platform/core/Subscription.h"
#include "platform/reflection/Describe.h"
#include "platform/tasks/CancellationScope.h"

namespace Platform {

class Node;

/// When a component starts, among those that are waiting to. Binders start `Late`, after their view models.
enum class StartOrder { Early, Normal, Late };

/// A piece of behaviour on a node. A failure in one of its hooks is logged, and the frame goes on; one in `OnStart`
/// gives up the whole that the component is part of (`IFailedStartHandler`), where something answers for it.
class Component : public Object, public Authored {
public:
    static void Describe(TypeBuilder<Component>& type);

    /// Throws `NullReferenceError` once the node has been freed.
    Node& GetNode() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }
    bool IsCreated() const { return _isCreated; }
    bool IsStarted() const { return _isStarted; }

    /// Takes this component off its node, at once.
    void Destroy();

    /// Keeps a subscription until the component is destroyed.
    void Hold(Subscription subscription);

    /// Owns a flow that stops when the node goes inactive or the component is destroyed.
    void StartRoutine(Task<> routine);
    void StopAllRoutines() { _routines.CancelAll(); }

    /// Owns a flow that goes on while the node is inactive, and stops when the component is destroyed.
    void RunUntilDestroyed(Task<> flow) { _flows.Run(std::move(flow)); }

    /// Calls a described method after that much game time, unless the component is destroyed first.
    void Invoke(std::string method, float delaySeconds);

    std::string ToString() const override;

protected:
    /// Once, when the node first becomes active; fields and injected services are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, when everything that woke with it has been created.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. The rest of the tree that goes with it is still there.
    virtual void OnDestroy() {}

    /// A child of the node came, went or changed its place.
    virtual void OnChildrenChanged() {}
    /// The node, or a node above it, got another parent.
    virtual void OnParentChanged() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual StartOrder GetStartOrder() const { return StartOrder::Normal; }

    /// This frame's game time, in seconds.
    static float DeltaTime();

private:
    friend class Node;
    friend class ComponentScheduler;

    enum FrameHook : unsigned char { Update, Animate, LateUpdate, FrameHookCount };

    // The hooks of every frame. One that is not overridden takes itself off the schedule.
    virtual void OnUpdate() { _wantsHook[Update] = false; }
    /// After all updates: the place of animators, timelines and story scripts.
    virtual void OnAnimate() { _wantsHook[Animate] = false; }
    virtual void OnLateUpdate() { _wantsHook[LateUpdate] = false; }

    template <class Hook>
    void RunHook(Hook hook) noexcept {
        try {
            hook();
        } catch (...) {
            LogHookFailure(std::current_exception());
        }
    }
    void LogHookFailure(const std::exception_ptr& failure) const;
    /// `OnStart`, whose failure gives up the whole that the component is part of, as does one of `OnCreate` or
    /// `OnEnable` before it.
    void RunStartHook() noexcept;
    /// `OnCreate` or `OnEnable` before the component has started: a failure waits for the start, which gives the whole
    /// up then, out of the change of activity that woke it.
    template <class Hook>
    void RunWakeHook(Hook hook) noexcept {
        if (_isStarted) {
            RunHook(hook);
            return;
        }
        try {
            hook();
        } catch (const TaskCanceled&) {
        } catch (...) {
            if (_failedToWake) {
                LogHookFailure(std::current_exception());
            } else {
                _failedToWake = std::current_exception();
            }
        }
    }
    void GiveUpTheWhole(const std::exception_ptr& failure) const;
    bool ShouldBeAwake() const;

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the node's activity now calls for.
    void FollowActivity();
    void RunDestroyHook();
    Task<> InvokeLater(std::string method, float delaySeconds);

    Node* _node = nullptr;
    std::vector<Subscription> _subscriptions;
    CancellationScope _routines;
    CancellationScope _flows;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    bool _isWaitingToStart = false;
    std::exception_ptr _failedToWake;
    bool _wantsHook[FrameHookCount] = {true, true, true};
    bool _isScheduled[FrameHookCount] = {};
};

} // namespace Platform
