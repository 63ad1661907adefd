/*
 * Builds the city in one pass over the rows. Each row yields a location, which joins its area,
 * which in turn joins its borough; areas and boroughs are created when first named. Since every
 * row is linked in before the next is read, the map under construction can itself be searched for
 * duplicates.
 */
#include "world/map/MapConfigParser.h"

#include "foundation/game/config/ConfigParserHelper.h"

namespace Duskmere {
namespace {

constexpr char PlaceKey[] = "_Place_ID";

// Gives the record under the id, adding an empty one at its first mention.
template <class Record>
std::shared_ptr<Record> FindOrAdd(OrderedMap<StringId, std::shared_ptr<Record>>& records, const StringId& id) {
    return records.Contains(id) ? records.At(id) : records.Add(id, std::make_shared<Record>());
}

} // namespace

std::shared_ptr<MapData> MapConfigParser::LoadMap(std::string cityName, IRestrictionFactory& restrictionFactory) const {
    auto map = std::make_shared<MapData>();
    map->Name = std::move(cityName);
    // Spans all boroughs. If rows of two boroughs name one area, both get the same record with the
    // locations of both rows; separate lookups would split them.
    OrderedMap<StringId, std::shared_ptr<BoroughAreaData>> areas;
    for (const ConfigRow& row : _config) {
        const auto location = ReadLocation(row, restrictionFactory);
        if (map->GetLocation(location->Id)) {
            row.Fail(PlaceKey, fmt::format("\"{}\" is on the map already", location->Id));
        }
        const auto areaId = row.Get<StringId>("_Area_ID");
        const auto area = FindOrAdd(areas, areaId);
        area->Locations.Add(location->Id, location);

        const auto borough = FindOrAdd(map->Boroughs, row.Get<StringId>("_Borough_ID"));
        // Written on every row, so the last row's name for a borough stays.
        borough->Name = row.Get<std::string>("_Borough_Name");
        // Set rather than Add, as each further row of the same area puts it here again.
        borough->BoroughAreas.Set(areaId, area);
    }
    return map;
}

std::shared_ptr<LocationData> MapConfigParser::ReadLocation(const ConfigRow& row,
                                                            IRestrictionFactory& restrictionFactory) {
    auto location = std::make_shared<LocationData>();
    location->Id = row.Get<LocationId>(PlaceKey);
    location->Name = row.Get<std::string>("_Place_Name");
    // A row may have no restriction, and the group then stays as it was created.
    if (auto restriction = ConfigParserHelper::GetRestriction(row, restrictionFactory, "_P")) {
        location->Restrictions.AddRestriction(std::move(restriction));
    }
    location->Tags = ConfigParserHelper::GetTags(row, NUMBER_OF_TAGS, "_Place");
    return location;
}

} // namespace Duskmere
