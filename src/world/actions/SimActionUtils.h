#pragma once

#include "world/actions/SimActionData.h"

namespace Duskmere {

class ICalendarService;
class IEnergyService;
class ISimActionService;

namespace SimActionUtils {

/// Those of visibility and those of availability.
bool AreAllRestrictionsFulfilled(const SimActionData& action);
/// Its restrictions hold, and this is its time slot.
bool IsSimActionAvailable(const SimActionData& action, const ICalendarService& calendarService);
/// It is available, and the player has the energy.
bool CanPlayerEnterSimAction(const SimActionData& action, const ICalendarService& calendarService,
                             const IEnergyService& energyService);

} // namespace SimActionUtils

namespace HangoutUtils {

/// Whether one of the actions is visible and is played with an invited contact.
bool IsAnySimActionHangoutAction(const ISimActionService& simActionService,
                                 const std::vector<SimActionId>& simActionIds);

} // namespace HangoutUtils

} // namespace Duskmere
