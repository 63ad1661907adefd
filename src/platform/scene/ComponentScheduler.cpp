/*
 * Takes components from waking to their frame hooks. Add queues one that has not started by its
 * start order, and sends one that has straight to Schedule. In the Start phase StartAll empties
 * the queues and lists what still runs under the hooks it wants; in the later phases RunHook walks
 * one list, then drops what has stopped running. Flags on the component keep it from being listed
 * twice.
 */
#include "platform/scene/ComponentScheduler.h"

#include "platform/tasks/MainLoop.h"

namespace Platform {

ComponentScheduler::ComponentScheduler(MainLoop& loop)
    : _phases{loop.Join(FramePhase::Start, [this] { StartAll(); }),
              loop.Join(FramePhase::Update, [this] { RunHook(FrameHook::Update, &Component::OnUpdate); }),
              loop.Join(FramePhase::Animate, [this] { RunHook(FrameHook::Animate, &Component::OnAnimate); }),
              loop.Join(FramePhase::LateUpdate, [this] { RunHook(FrameHook::LateUpdate, &Component::OnLateUpdate); })} {
}

void ComponentScheduler::Add(Component& component) {
    if (component._isStarted) {
        Schedule(component);
    } else if (!std::exchange(component._isWaitingToStart, true)) {
        _waitingToStart.at(static_cast<std::size_t>(component.GetStartOrder())).push_back(Share(&component));
    }
}

void ComponentScheduler::NotifyPause(Component& component, bool paused) {
    component.RunHook([&] { component.OnApplicationPause(paused); });
}

void ComponentScheduler::NotifyQuit(Component& component) {
    component.RunHook([&] { component.OnApplicationQuit(); });
}

void ComponentScheduler::StartAll() {
    while (const auto component = TakeNextToStart()) {
        // Cleared even when the component was disabled while it waited, so that enabling it later
        // queues it again.
        component->_isWaitingToStart = false;
        if (component->_isRunning) {
            component->_isStarted = true;
            Schedule(*component);
            component->RunStartHook();
        }
    }
}

std::shared_ptr<Component> ComponentScheduler::TakeNextToStart() {
    // The search restarts from the earliest order on each call, so a component that a start hook
    // adds can overtake later ones.
    for (auto& queue : _waitingToStart) {
        if (!queue.empty()) {
            auto next = std::move(queue.front());
            queue.pop_front();
            return next;
        }
    }
    return nullptr;
}

void ComponentScheduler::Schedule(Component& component) {
    for (std::size_t hook = 0; hook < _scheduled.size(); ++hook) {
        if (component._wantsHook[hook] && !std::exchange(component._isScheduled[hook], true)) {
            _scheduled[hook].push_back(Share(&component));
        }
    }
}

void ComponentScheduler::RunHook(FrameHook hook, void (Component::*call)()) {
    auto& components = _scheduled[hook];
    // The count is fixed first: what a hook appends to this list waits for the next frame.
    // Indexing survives the list growing.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component& component = *components[i]; component._isRunning) {
            component.RunHook([&] { (component.*call)(); });
        }
    }
    std::erase_if(components, [hook](const auto& component) {
        component->_isScheduled[hook] = component->_isRunning && component->_wantsHook[hook];
        return !component->_isScheduled[hook];
    });
}

} // namespace Platform
