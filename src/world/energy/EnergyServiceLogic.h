#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/game/utils/DateProvider.h"
#include "world/energy/EnergyServiceData.h"

namespace Duskmere {

/// Refills one point for each interval of real time, whether or not the game was running, and spends.
class EnergyServiceLogic {
public:
    EnergyServiceLogic(EnergyServiceData& data, const EnergyServiceConfiguration& configuration,
                       Handle<IDateProvider> dateProvider, Handle<IEventBus> eventBus);

    void RefreshEnergyPoints();
    void ConsumeEnergyPoints(int amount);
    int SecondsToReplenishEnergyPoint() const;

private:
    int MissingPoints() const;
    bool IsFull() const { return MissingPoints() <= 0; }
    UtcTime NextAddition() const;

    EnergyServiceData& _data;
    const EnergyServiceConfiguration& _configuration;
    Handle<IDateProvider> _dateProvider;
    Handle<IEventBus> _eventBus;
};

} // namespace Duskmere
