#pragma once

#include "foundation/game/EventBase.h"

namespace Duskmere {

/// Energy was refilled or spent. Gifts and rewards of energy go unannounced.
struct EnergyChangedEvent : EventBase {};

/// What playing costs. It refills in real time, up to a cap.
class IEnergyService {
public:
    virtual ~IEnergyService() = default;

    /// Rewards can take it above the cap.
    virtual int CurrentEnergyPoints() const = 0;
    virtual int MaxEnergyPoints() const = 0;
    /// Rounded up; 0 at or above the cap.
    virtual int SecondsToReplenishEnergyPoint() const = 0;
    virtual void SetConfiguration(int refillTime, int cap) = 0;
    /// Throws `NotEnoughResourcesException`, and spends nothing, when the player has less.
    virtual void ConsumeEnergyPoints(int amount) = 0;
    /// Knows no cap.
    virtual void GiftEnergy(int amount) = 0;
};

} // namespace Duskmere
