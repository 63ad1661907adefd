/*
 * Declares the bus's storage and its private overrides, which callers reach through the templates
 * of IEventBus once the event type is erased.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"

#include <unordered_map>

namespace Tolvane::EventBus::Domain {

/// The one bus of the app. It outlives restarts.
class EventBus final : public Object, public IEventBus {
private:
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    void Add(std::shared_ptr<const Listener> listener) override;
    Subscription AddWhileHeld(Listeners listeners) override;
    void Remove(std::type_index eventType, const Object& owner) override;
    Task<> TriggerListeners(std::type_index eventType, std::shared_ptr<const void> event) override;

    void Forget(const Listeners& listeners);
    // Returns a copy, so that the caller can walk it without the lock.
    Listeners LiveListenersOf(std::type_index eventType);

    // Guards _listeners.
    std::mutex _mutex;
    std::unordered_map<std::type_index, Listeners> _listeners;
};

} // namespace Tolvane::EventBus::Domain
