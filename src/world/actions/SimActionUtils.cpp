/*
 * Answers whether an action can be played now, in three steps that build on each other: its
 * restrictions, then the time slot, then the player's energy. The hangout check stands apart and
 * looks only at type and visibility.
 */
#include "world/actions/SimActionUtils.h"

#include "world/actions/ISimActionService.h"
#include "world/calendar/ICalendarService.h"
#include "world/energy/IEnergyService.h"

namespace Duskmere {

bool SimActionUtils::AreAllRestrictionsFulfilled(const SimActionData& action) {
    return action.VisibilityRestrictions.AreAllRestrictionsFulfilled() &&
           action.AvailabilityRestrictions.AreAllRestrictionsFulfilled();
}

bool SimActionUtils::IsSimActionAvailable(const SimActionData& action, const ICalendarService& calendarService) {
    // An action without a `DaySlot` fits any time of day.
    return AreAllRestrictionsFulfilled(action) &&
           (!action.DaySlot || *action.DaySlot == calendarService.GetTimeOfDay());
}

bool SimActionUtils::CanPlayerEnterSimAction(const SimActionData& action, const ICalendarService& calendarService,
                                             const IEnergyService& energyService) {
    // Energy equal to the cost is enough: with 3 points, an action that costs 3 can be entered.
    return IsSimActionAvailable(action, calendarService) && energyService.CurrentEnergyPoints() >= action.EnergyCost;
}

bool HangoutUtils::IsAnySimActionHangoutAction(const ISimActionService& simActionService,
                                               const std::vector<SimActionId>& simActionIds) {
    return std::ranges::any_of(simActionIds, [&](const SimActionId& id) {
        // Each id must be registered, since the service throws for an unknown one.
        const auto action = simActionService.GetActionData(id);
        return action->ActionType == SimActionType::INVITE &&
               action->VisibilityRestrictions.AreAllRestrictionsFulfilled();
    });
}

} // namespace Duskmere
