#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/container/Injected.h"
#include "platform/scene/Component.h"

namespace Duskmere {

/// For debugging: runs through the week, a time slot at a time, for as long as it is active.
class CalendarTest final : public Component {
public:
    static void Describe(TypeBuilder<CalendarTest>& type);

private:
    void OnStart() override { StartRoutine(KeepAdvancing()); }
    Task<> KeepAdvancing();

    float _timeBetweenAdvances = 0.2F;
    Injected<IEventBus> _eventBus;
};

} // namespace Duskmere
