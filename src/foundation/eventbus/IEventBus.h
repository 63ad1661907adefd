#pragma once

#include "foundation/eventbus/IEventListener.h"
#include "platform/core/Handle.h"
#include "platform/core/Subscription.h"

#include <typeindex>
#include <vector>

namespace Tolvane::EventBus::Domain {

class EventListenerNotFoundException : public Error {
public:
    EventListenerNotFoundException() : Error("EventListener not found") {}
};

/// How the parts of the game learn of one another's changes. Listeners are `Object`s, held weakly, and hear an event
/// one after another, in the order they were added, on the thread that dispatched it. Any thread may use the bus.
class IEventBus {
public:
    /// One registration, with its event type erased.
    struct Listener {
        std::type_index EventType;
        std::shared_ptr<Lifeline> Owner;
        std::function<Task<>(const void* event)> Call;
    };

    virtual ~IEventBus() = default;

    /// Listens for each of the events for as long as the token is held. It may be called from a constructor.
    template <class... Events, class Self>
    Subscription Subscribe(Self* listener) {
        return AddWhileHeld({MakeListener<Events>(listener)...});
    }

    /// Listens until removed or destroyed. A listener added twice is called twice.
    template <class Event, class Self>
    void AddListener(Self* listener) {
        Add(MakeListener<Event>(listener));
    }

    /// Throws `EventListenerNotFoundException` when it is not listening.
    template <class Event>
    void RemoveListener(const Object* listener) {
        Remove(typeid(Event), *listener);
    }

    /// Ends when the last listener has finished, or with the first failure, which the later listeners never hear.
    /// Listeners that come or go during the dispatch do not change it, unless they are destroyed.
    template <std::derived_from<IDomainEvent> Event>
    Task<> Dispatch(Event event) {
        return TriggerListeners(typeid(Event), std::make_shared<Event>(std::move(event)));
    }

    template <class Event>
    Task<> Dispatch(std::vector<Event> events) {
        for (Event& event : events) {
            co_await Dispatch(std::move(event));
        }
    }

    /// Returns when every listener has finished, and throws a listener's failure. On the main thread a listener that
    /// waits could never finish, so that is an `InvalidOperationError`.
    template <std::derived_from<IDomainEvent> Event>
    void DispatchSync(Event event) {
        WaitFor(Dispatch(std::move(event)), typeid(Event));
    }

    template <class Event>
    void DispatchSync(std::vector<Event> events) {
        for (Event& event : events) {
            DispatchSync(std::move(event));
        }
    }

private:
    virtual void Add(std::shared_ptr<const Listener> listener) = 0;
    virtual Subscription AddWhileHeld(std::vector<std::shared_ptr<const Listener>> listeners) = 0;
    virtual void Remove(std::type_index eventType, const Object& owner) = 0;
    virtual Task<> TriggerListeners(std::type_index eventType, std::shared_ptr<const void> event) = 0;

    static void WaitFor(const Task<>& dispatch, const std::type_info& eventType);

    template <class Event, class Self>
    static std::shared_ptr<const Listener> MakeListener(Self* self) {
        static_assert(std::is_base_of_v<IEventListener<Event>, Self>, "The class does not listen for this event");
        // Only this form of cast reaches a private base, and listening is usually a class's own business.
        auto* listener = (IEventListener<Event>*)self;
        const auto call = [listener](const void* event) {
            return listener->OnEvent(*static_cast<const Event*>(event));
        };
        return std::make_shared<Listener>(typeid(Event), self->GetLifeline(), call);
    }
};

} // namespace Tolvane::EventBus::Domain
