/*
 * Keeps a list of listeners for each event type behind one mutex. A dispatch works on a copy of
 * its list, so the lock is free while listeners run, and they may use the bus themselves.
 * Listeners whose owners are gone are swept out at the next dispatch of their event.
 */
#include "foundation/eventbus/EventBus.h"

namespace Tolvane::EventBus::Domain {

void EventBus::Add(std::shared_ptr<const Listener> listener) {
    const std::scoped_lock lock(_mutex);
    _listeners[listener->EventType].push_back(listener);
}

Subscription EventBus::AddWhileHeld(Listeners listeners) {
    for (const auto& listener : listeners) {
        Add(listener);
    }
    return Subscription([bus = Handle(this), listeners = std::move(listeners)] {
        if (bus) {
            bus->Forget(listeners);
        }
    });
}

void EventBus::Remove(std::type_index eventType, const Object& owner) {
    const std::scoped_lock lock(_mutex);
    Listeners& listeners = _listeners[eventType];
    // Takes out one registration, so a listener added twice must be removed twice.
    const auto first = std::ranges::find(listeners, owner.GetLifeline(), &Listener::Owner);
    if (first == listeners.end()) {
        throw EventListenerNotFoundException();
    }
    listeners.erase(first);
}

Task<> EventBus::TriggerListeners(std::type_index eventType, std::shared_ptr<const void> event) {
    for (const auto& listener : LiveListenersOf(eventType)) {
        // Pinned before the test: the other way round, the owner could die between the test and
        // the call.
        const auto pinned = listener->Owner->Pin();
        if (listener->Owner->IsAlive()) {
            co_await listener->Call(event.get());
        }
    }
}

void EventBus::Forget(const Listeners& listeners) {
    const std::scoped_lock lock(_mutex);
    for (const auto& listener : listeners) {
        // Compares registrations, not owners, so others of the same listener stay.
        std::erase(_listeners[listener->EventType], listener);
    }
}

EventBus::Listeners EventBus::LiveListenersOf(std::type_index eventType) {
    const std::scoped_lock lock(_mutex);
    Listeners& listeners = _listeners[eventType];
    std::erase_if(listeners, [](const auto& listener) { return !listener->Owner->IsAlive(); });
    return listeners;
}

} // namespace Tolvane::EventBus::Domain
