/*
 * Answers lookups by walking boroughs, then areas, then locations, with no index across them. The
 * first match ends a search, and misses come back as null.
 */
#include "world/map/MapData.h"

namespace Duskmere {

Handle<const BoroughAreaData> BoroughData::GetArea(const StringId& areaId) const {
    // Checked first, because At throws for an absent key.
    return HasArea(areaId) ? BoroughAreas.At(areaId) : nullptr;
}

Handle<const BoroughData> MapData::GetBorough(const StringId& boroughId) const {
    return Boroughs.Contains(boroughId) ? Boroughs.At(boroughId) : nullptr;
}

Handle<const BoroughAreaData> MapData::GetArea(const StringId& areaId) const {
    for (const auto& borough : std::views::values(Boroughs)) {
        // Boroughs can share an area, but they hold the same record, so the first match will do.
        if (borough->HasArea(areaId)) {
            return borough->GetArea(areaId);
        }
    }
    return nullptr;
}

Handle<LocationData> MapData::GetLocation(const LocationId& locationId) const {
    for (const auto& borough : std::views::values(Boroughs)) {
        for (const auto& area : std::views::values(borough->BoroughAreas)) {
            // The area's own lookup throws when the location is absent, hence the check.
            if (area->HasLocation(locationId)) {
                return area->GetLocation(locationId);
            }
        }
    }
    return nullptr;
}

std::vector<Handle<const LocationData>> MapData::GetAllLocationsFromUnlockedAreas() const {
    std::vector<Handle<const LocationData>> locations;
    for (const auto& borough : std::views::values(Boroughs)) {
        for (const auto& area : std::views::values(borough->BoroughAreas)) {
            // Both levels must be open. An area shared by a locked and an unlocked borough still
            // counts through the unlocked one.
            if (!borough->IsLocked() && !area->IsLocked()) {
                std::ranges::copy(std::views::values(area->Locations), std::back_inserter(locations));
            }
        }
    }
    return locations;
}

} // namespace Duskmere
