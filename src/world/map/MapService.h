/*
 * Declares the service that keeps the loaded city and hands out its boroughs, areas and locations.
 * It subscribes to the login event in its constructor, and that event fills the map that the
 * getters read.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "world/map/IMapService.h"

namespace Duskmere {

class IRestrictionFactory;

/// Loads the city at login, before the repeatable activities that are listed at its locations.
class MapService final : public Object, public IMapService, IEventListener<LoginDataEvent> {
public:
    static constexpr char JsonKeyNewYork[] = "New York";

    MapService(Handle<IRestrictionFactory> restrictionFactory, Handle<IEventBus> eventBus);

    Handle<const MapData> GetCityData() const override { return _map; }
    Handle<const BoroughData> GetBorough(const StringId& boroughId) const override;
    Handle<const BoroughAreaData> GetArea(const StringId& areaId) const override;
    Handle<LocationData> GetLocation(const LocationId& locationId) const override;
    std::vector<Handle<const LocationData>> GetAllLocationsFromUnlockedAreas() const override;

private:
    Task<> OnEvent(LoginDataEvent event) override;

    Handle<IRestrictionFactory> _restrictionFactory;
    // Empty until the login event arrives, so GetCityData has no city to give before then.
    std::shared_ptr<MapData> _map;
    // Held from construction until the first login event, which resets it.
    Subscription _login;
};

} // namespace Duskmere
