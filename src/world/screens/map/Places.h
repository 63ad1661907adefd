#pragma once

#include "foundation/game/ids/WorldIds.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IMapService;
class IScreensNavigationService;

/// What cards, pins and popups do with the places of the city.
namespace Places {

/// Empty for a location that is not on the map.
std::string NameOf(const IMapService& mapService, const LocationId& locationId);

void OpenArea(IScreensNavigationService& navigation, const StringId& areaId);
/// Opens the popup that lists what can be played there.
void OpenLocation(IScreensNavigationService& navigation, const LocationId& locationId);
/// Opens the popup that says what keeps it closed.
void OpenLockedLocation(IScreensNavigationService& navigation, const LocationId& locationId);

} // namespace Places

} // namespace Duskmere
