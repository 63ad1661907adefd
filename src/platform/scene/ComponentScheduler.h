#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <deque>

namespace Platform {

class MainLoop;

/// Starts the components that have woken, and calls their hooks every frame in the order they started.
class ComponentScheduler {
public:
    explicit ComponentScheduler(MainLoop& loop);

    /// Called each time a component is enabled; a disabled one drops out by itself.
    void Add(Component& component);

    static void NotifyPause(Component& component, bool paused);
    static void NotifyQuit(Component& component);

private:
    using FrameHook = Component::FrameHook;

    void StartAll();
    std::shared_ptr<Component> TakeNextToStart();
    void Schedule(Component& component);
    void RunHook(FrameHook hook, void (Component::*call)());

    std::array<std::deque<std::shared_ptr<Component>>, static_cast<std::size_t>(StartOrder::Late) + 1> _waitingToStart;
    std::array<std::vector<std::shared_ptr<Component>>, FrameHook::FrameHookCount> _scheduled;
    std::array<Subscription, 4> _phases;
};

} // namespace Platform
