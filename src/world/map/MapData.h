#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/restrictions/RestrictionGroup.h"
#include "platform/core/Handle.h"
#include "platform/core/OrderedMap.h"

namespace Duskmere {

/// A place where actions are played.
struct LocationData final : Object {
    LocationId Id;
    std::string Name;
    RestrictionGroup Restrictions;
    std::vector<TagId> Tags;
    /// The repeatable activities offered here, hidden ones too.
    std::vector<SimActionId> GrindingActions;

    bool IsLocked() const { return !Restrictions.AreAllRestrictionsFulfilled(); }
};

/// The locations that one screen of the map shows.
struct BoroughAreaData final : Object {
    OrderedMap<LocationId, std::shared_ptr<LocationData>> Locations;
    /// No configuration fills this.
    RestrictionGroup Restrictions;

    bool IsLocked() const { return !Restrictions.AreAllRestrictionsFulfilled(); }
    bool HasLocation(const LocationId& locationId) const { return Locations.Contains(locationId); }
    /// Throws `KeyNotFoundError` when absent.
    Handle<LocationData> GetLocation(const LocationId& locationId) const { return Locations.At(locationId); }
};

struct BoroughData final : Object {
    std::string Name;
    OrderedMap<StringId, std::shared_ptr<const BoroughAreaData>> BoroughAreas;
    /// No configuration fills this.
    RestrictionGroup Restrictions;

    bool IsLocked() const { return !Restrictions.AreAllRestrictionsFulfilled(); }
    bool HasArea(const StringId& areaId) const { return BoroughAreas.Contains(areaId); }
    /// Empty when absent.
    Handle<const BoroughAreaData> GetArea(const StringId& areaId) const;
};

/// The city. Everything in it comes in the order of its first row, and a lookup that finds nothing is empty.
struct MapData final : Object {
    std::string Name;
    OrderedMap<StringId, std::shared_ptr<BoroughData>> Boroughs;

    Handle<const BoroughData> GetBorough(const StringId& boroughId) const;
    Handle<const BoroughAreaData> GetArea(const StringId& areaId) const;
    Handle<LocationData> GetLocation(const LocationId& locationId) const;
    /// Locked locations too.
    std::vector<Handle<const LocationData>> GetAllLocationsFromUnlockedAreas() const;
};

} // namespace Duskmere
