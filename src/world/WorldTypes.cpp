#include "world/WorldTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "world/calendar/CalendarTest.h"
#include "world/calendar/CalendarWidgetViewModel.h"
#include "world/energy/EnergyWidgetViewModel.h"

namespace Duskmere {

void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<CalendarWidgetViewModel, EnergyWidgetViewModel>();
    types.Add<CalendarTest>();
}

} // namespace Duskmere
