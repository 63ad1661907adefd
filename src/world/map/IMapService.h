#pragma once

#include "world/map/MapData.h"

namespace Duskmere {

/// Where everyone looks up the places of the city. A lookup that finds nothing is empty.
class IMapService {
public:
    virtual ~IMapService() = default;

    /// Empty before the login.
    virtual Handle<const MapData> GetCityData() const = 0;
    virtual Handle<const BoroughData> GetBorough(const StringId& boroughId) const = 0;
    virtual Handle<const BoroughAreaData> GetArea(const StringId& areaId) const = 0;
    /// Only the parser of the repeatable activities changes a location.
    virtual Handle<LocationData> GetLocation(const LocationId& locationId) const = 0;
    /// Locked locations too.
    virtual std::vector<Handle<const LocationData>> GetAllLocationsFromUnlockedAreas() const = 0;
};

} // namespace Duskmere
