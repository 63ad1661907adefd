#pragma once

#include "foundation/game/config/BaseConfigParser.h"
#include "world/map/MapData.h"

namespace Duskmere {

class IRestrictionFactory;

/// Builds the city from rows of one location each. Two boroughs that name the same area share it.
class MapConfigParser final : public BaseConfigParser {
public:
    static constexpr int NUMBER_OF_TAGS = 5;

    explicit MapConfigParser(ConfigSection config) : BaseConfigParser(std::move(config)) {}

    std::shared_ptr<MapData> LoadMap(std::string cityName, IRestrictionFactory& restrictionFactory) const;

private:
    static std::shared_ptr<LocationData> ReadLocation(const ConfigRow& row, IRestrictionFactory& restrictionFactory);
};

} // namespace Duskmere
