/*
 * Looks up a location's name and opens the screens for an area or a location. The openers wrap the
 * id in a screen data object and push it together with the name of the view or popup. No state is
 * kept here, so the caller supplies the service for each call.
 */
#include "world/screens/map/Places.h"

#include "foundation/game/utils/GlobalStrings.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/map/IMapService.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

std::string Places::NameOf(const IMapService& mapService, const LocationId& locationId) {
    const auto location = mapService.GetLocation(locationId);
    return location ? location->Name : "";
}

// An area is pushed as a view that fades in, whereas both location openers push popups with no
// enter animation.
void Places::OpenArea(IScreensNavigationService& navigation, const StringId& areaId) {
    navigation.PushView(GlobalStrings::Views::BoroughAreaView, ScreenEnterAnimationType::FadeIn,
                        std::make_shared<BoroughAreaScreenModelData>(areaId));
}

void Places::OpenLocation(IScreensNavigationService& navigation, const LocationId& locationId) {
    navigation.PushPopup(GlobalStrings::Popups::InsideLocationPopup, /*onTop=*/false, ScreenEnterAnimationType::None,
                         std::make_shared<InsideLocationPopupScreenModelData>(locationId));
}

void Places::OpenLockedLocation(IScreensNavigationService& navigation, const LocationId& locationId) {
    navigation.PushPopup(GlobalStrings::Popups::InsideLockedLocationPopup, /*onTop=*/false,
                         ScreenEnterAnimationType::None,
                         std::make_shared<InsideLockedLocationPopupScreenModelData>(locationId));
}

} // namespace Duskmere
