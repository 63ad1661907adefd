/*
 * Loads the city from the login data and answers every lookup by asking that map. The lookups go
 * straight through the map pointer, so they need the login event to have been handled first.
 */
#include "world/map/MapService.h"

#include "world/map/MapConfigParser.h"

namespace Duskmere {

MapService::MapService(Handle<IRestrictionFactory> restrictionFactory, Handle<IEventBus> eventBus)
    : _restrictionFactory(std::move(restrictionFactory)), _login(eventBus->Subscribe<LoginDataEvent>(this)) {}

Handle<const BoroughData> MapService::GetBorough(const StringId& boroughId) const {
    return GetCityData()->GetBorough(boroughId);
}

Handle<const BoroughAreaData> MapService::GetArea(const StringId& areaId) const {
    return GetCityData()->GetArea(areaId);
}

Handle<LocationData> MapService::GetLocation(const LocationId& locationId) const {
    return GetCityData()->GetLocation(locationId);
}

std::vector<Handle<const LocationData>> MapService::GetAllLocationsFromUnlockedAreas() const {
    return GetCityData()->GetAllLocationsFromUnlockedAreas();
}

Task<> MapService::OnEvent(LoginDataEvent event) {
    // Lets go of the event first, so the map is loaded once and handles given out earlier stay
    // current.
    _login.Reset();
    _map = MapConfigParser(event.Section(JsonKeyNewYork)).LoadMap(JsonKeyNewYork, *_restrictionFactory);
    return {};
}

} // namespace Duskmere
