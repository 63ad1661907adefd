#pragma once

#include "foundation/eventbus/IEventBus.h"

namespace Duskmere::Testing {

/// Keeps the events of one class that go over the bus while it lives.
template <class Event>
class EventRecorder final : public Object, IEventListener<Event> {
public:
    explicit EventRecorder(IEventBus& bus) : _subscription(bus.Subscribe<Event>(this)) {}

    std::vector<Event> Events;

private:
    Task<> OnEvent(Event event) override {
        Events.push_back(std::move(event));
        return {};
    }

    Subscription _subscription;
};

} // namespace Duskmere::Testing
