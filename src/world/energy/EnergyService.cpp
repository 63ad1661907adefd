/*
 * Joins the stored energy, its configuration and the refill rules, and starts them at login. The
 * login handler loads the configuration, then the saved clock, and only then lets ticks refill.
 */
#include "world/energy/EnergyService.h"

#include "world/energy/EnergyConfigParser.h"

namespace Duskmere {

EnergyService::EnergyService(Handle<IInventoryService> inventoryService, Handle<IDateProvider> dateProvider,
                             Handle<IEventBus> eventBus, Handle<IUserDataSerializationService> serialization)
    : _dateProvider(std::move(dateProvider)), _data(std::move(inventoryService)),
      _logic(_data, _configuration, _dateProvider, eventBus), _login(eventBus->Subscribe<LoginDataEvent>(this)),
      _saving(serialization->RegisterUserDataSerializer(&_data)) {}

void EnergyService::SetConfiguration(int refillTime, int cap) {
    _configuration = {.MaxEnergyPoints = cap, .SecondsToReplenishOnePoint = refillTime};
}

void EnergyService::Tick() {
    if (_isRefilling) {
        _logic.RefreshEnergyPoints();
    }
}

Task<> EnergyService::OnEvent(LoginDataEvent event) {
    // The first login ends the subscription, so the state is loaded once.
    _login.Reset();
    EnergyConfigParser(event.Section("Energy")).LoadInto(*this);
    // The present time stands in for a missing saved one, so the first interval then starts at
    // login.
    event.ReadSavedState(EnergyServiceData::SaveKey,
                         [this](const Json& saved) { _data.Deserialize(saved, _dateProvider->GetTimestamp()); });
    // Comes last, since an earlier tick would measure its wait from a time not yet loaded.
    _isRefilling = true;
    return {};
}

} // namespace Duskmere
