/*
 * Adds the world's calendar, energy, environment, map and shop types to the type registry in a
 * single call.
 */
#include "world/WorldTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "world/calendar/CalendarTest.h"
#include "world/calendar/CalendarWidgetViewModel.h"
#include "world/energy/EnergyWidgetViewModel.h"
#include "world/environments/InstantiateEnvironment.h"
#include "world/map/binders/LocationImageBinders.h"
#include "world/shop/popup/ActionShopItemBindable.h"
#include "world/shop/popup/ActionShopItemTemplateBinder.h"

namespace Duskmere {

// A new world type that assets or bindings name has to be added here, along with the include that
// declares it.
void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<CalendarWidgetViewModel, EnergyWidgetViewModel>();
    types.Add<CalendarTest>();
    types.Add<InstantiateEnvironment, InstantiateEnvironmentBinder>();
    types.Add<LocationBackgroundBinder, LocationIconBinder, LocationImageBinder, PlanetBinder>();
    types.Add<ActionShopItemBindable, SubscriptionActionShopItemBindable, ActionShopItemTemplateBinder>();
}

} // namespace Duskmere
