/*
 * Drives the life of a component: it compares what the node's activity and the enabled flag call
 * for with the state so far, and runs the hooks in between. State flags change before the hook
 * they belong to, so a hook that calls back in does not run twice. Failures while waking are kept
 * until the start, where they are offered to a handler above; other hook failures are logged.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/ComponentScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"
#include "platform/tasks/Waits.h"

namespace Platform {

void Component::Describe(TypeBuilder<Component>& type) {
    using Self = Component;
    type.Base<Object>();
    type.Field<&Self::IsEnabled, &Self::SetEnabled>();
    type.Property<&Self::IsEnabled, &Self::SetEnabled>();
}

Node& Component::GetNode() const {
    if (!_node) {
        throw NullReferenceError("The " + Object::ToString() + " is on no node");
    }
    return *_node;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _isCreated) {
        // Keeps the component alive through its own hooks, which may remove it from the node.
        const auto self = Share(this);
        FollowActivity();
    }
}

void Component::Destroy() {
    if (_node && !_isDestroyed) {
        _node->RemoveComponent(*this);
    }
}

void Component::Hold(Subscription subscription) {
    // After destruction nothing would clear the list again, so a late subscription is dropped here
    // instead of stored.
    if (!_isDestroyed) {
        _subscriptions.push_back(std::move(subscription));
    }
}

void Component::StartRoutine(Task<> routine) {
    _routines.Run(std::move(routine));
}

void Component::Invoke(std::string method, float delaySeconds) {
    // Checked now, so that a wrong name fails at the caller and not after the delay.
    if (!GetType().FindMethod(method)) {
        throw ArgumentError(Format("{0} has no method {1}", GetType(), method));
    }
    RunUntilDestroyed(InvokeLater(std::move(method), delaySeconds));
}

// The name is taken by value because the coroutine outlives the call that started it.
Task<> Component::InvokeLater(std::string method, float delaySeconds) {
    co_await DelaySeconds(delaySeconds);
    GetType().FindMethod(method)->Invoke(Box(this));
}

std::string Component::ToString() const {
    return _node ? Format("{0} on {1}", GetType(), *_node) : GetType().Name();
}

float Component::DeltaTime() {
    return MainLoop::Current().DeltaTime();
}

void Component::LogHookFailure(const std::exception_ptr& failure) const {
    try {
        std::rethrow_exception(failure);
    } catch (const TaskCanceled&) {
        return;
    } catch (...) {
        Log::Error(Format("{0} (in {1})", MessageOf(failure), *this));
    }
}

void Component::RunStartHook() noexcept {
    // A component that failed to wake does not get `OnStart`; the kept failure is reported in its
    // place.
    if (const std::exception_ptr failure = std::exchange(_failedToWake, nullptr)) {
        GiveUpTheWhole(failure);
        return;
    }
    try {
        OnStart();
    } catch (const TaskCanceled&) {
    } catch (...) {
        GiveUpTheWhole(std::current_exception());
    }
}

/// The nearest whole above the component answers for it, and then the scene's owner.
void Component::GiveUpTheWhole(const std::exception_ptr& failure) const {
    try {
        // The search begins at the component's own node and stops at the first handler, even if
        // others sit higher up.
        for (const Node* node = _node; node; node = node->Parent()) {
            if (auto* whole = node->PeekComponent<IFailedStartHandler>()) {
                whole->OnFailedStart(failure);
                return;
            }
        }
        if (const Scene* scene = _node ? _node->GetScene() : nullptr; scene && scene->GiveUpOnFailedStart(failure)) {
            return;
        }
    } catch (...) {
        // When a handler itself throws, its failure is logged here and the original one below, so
        // neither is lost.
        LogHookFailure(std::current_exception());
    }
    LogHookFailure(failure);
}

bool Component::ShouldBeAwake() const {
    return _node && _node->IsActiveInHierarchy() && !_isDestroyed;
}

void Component::FollowActivity() {
    // `_enabled` is not asked: a disabled component on an active node is still created, but not
    // enabled.
    if (ShouldBeAwake() && !std::exchange(_isCreated, true)) {
        RunWakeHook([this] { OnCreate(); });
    }
    // Asked again, because `OnCreate` may have deactivated the node or destroyed the component.
    // Disabling alone does not stop routines.
    if (!ShouldBeAwake()) {
        StopAllRoutines();
    }
    const bool shouldRun = ShouldBeAwake() && _enabled;
    if (std::exchange(_isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (Scene* scene = _node ? _node->GetScene() : nullptr) {
        scene->Manager().MarkStructureChanged();
        if (shouldRun) {
            scene->Manager()._scheduler->Add(*this);
        }
    }
    if (shouldRun) {
        RunWakeHook([this] { OnEnable(); });
    } else {
        RunHook([this] { OnDisable(); });
    }
}

void Component::RunDestroyHook() {
    if (std::exchange(_isDestroyed, true)) {
        return;
    }
    // With `_isDestroyed` set this can only wind down: it stops the routines and runs `OnDisable`
    // if the component was running, so that comes before `OnDestroy`.
    FollowActivity();
    _routines.Close();
    _flows.Close();
    // One that never started has nothing to give up any more.
    if (const std::exception_ptr failure = std::exchange(_failedToWake, nullptr)) {
        LogHookFailure(failure);
    }
    if (_isCreated) {
        RunHook([this] { OnDestroy(); });
    }
    // Released last, so subscriptions are still held while `OnDestroy` runs.
    _subscriptions.clear();
}

} // namespace Platform
