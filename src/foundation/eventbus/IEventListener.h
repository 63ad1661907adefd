#pragma once

#include "foundation/Namespaces.h"
#include "platform/tasks/Task.h"

#include <cstdint>

namespace Tolvane::EventBus::Domain {

/// The base of everything that goes over the event bus. Events are plain values.
struct IDomainEvent {
    std::int64_t OccurredOn = 0;
};

/// Hears the events of exactly the class `T`. The task ends when the listener is done with the event.
template <class T>
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual Task<> OnEvent(T event) = 0;
};

} // namespace Tolvane::EventBus::Domain
