/*
 * Declares the service that the game talks to for energy. Reads come from the data, the
 * configuration or the logic, while ticks and spending go through the logic, which shares the
 * first two by reference.
 */
#pragma once

#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"
#include "world/energy/EnergyServiceLogic.h"
#include "world/energy/IEnergyService.h"

namespace Duskmere {

/// Looks at the clock every frame, once the login has told it when the last point came.
class EnergyService final : public Object,
                            public IEnergyService,
                            public ITickable,
                            public IDisposable,
                            IEventListener<LoginDataEvent> {
public:
    EnergyService(Handle<IInventoryService> inventoryService, Handle<IDateProvider> dateProvider,
                  Handle<IEventBus> eventBus, Handle<IUserDataSerializationService> serialization);

    int CurrentEnergyPoints() const override { return _data.CurrentEnergyPoints(); }
    int MaxEnergyPoints() const override { return _configuration.MaxEnergyPoints; }
    int SecondsToReplenishEnergyPoint() const override { return _logic.SecondsToReplenishEnergyPoint(); }
    void SetConfiguration(int refillTime, int cap) override;
    void ConsumeEnergyPoints(int amount) override { _logic.ConsumeEnergyPoints(amount); }
    // Goes past the logic, so it neither sends an event nor moves the refill clock.
    void GiftEnergy(int amount) override { _data.AddEnergyPoints(amount); }

    void Tick() override;
    void Dispose() override { _saving.Reset(); }

private:
    Task<> OnEvent(LoginDataEvent event) override;

    // Members are built in this order, and the constructor relies on it: the logic is given this
    // handle, the data and the configuration, so it must come after all three.
    Handle<IDateProvider> _dateProvider;
    EnergyServiceData _data;
    EnergyServiceConfiguration _configuration;
    EnergyServiceLogic _logic;
    // False until the login has been handled; ticks do nothing before that.
    bool _isRefilling = false;
    Subscription _login;
    Subscription _saving;
};

} // namespace Duskmere
