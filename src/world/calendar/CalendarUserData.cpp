/*
 * Saves the current slot and day as a two-item array, and reads them back by position.
 */
#include "world/calendar/CalendarUserData.h"

namespace Duskmere {
namespace {

template <class Id>
Id ItemOr(const Json& saved, std::size_t index, const Id& fallback) {
    // A missing, null or nameless item gives the fallback, so an empty save starts at DUSKMERE on
    // MONDAY.
    const Id id = index < saved.size() ? FromJson<std::optional<Id>>(ElementOf(saved, index)).value_or(Id()) : Id();
    return id.HasName() ? id : fallback;
}

} // namespace

Json CalendarUserData::Serialize() const {
    // The order must match the indices in `Deserialize`.
    return ToJsonArray(CurrentTimeOfDay, CurrentDayOfTheWeek);
}

void CalendarUserData::Deserialize(const Json& saved) {
    CurrentTimeOfDay = ItemOr(saved, 0, TimeOfDay::DUSKMERE);
    CurrentDayOfTheWeek = ItemOr(saved, 1, DayOfTheWeek::MONDAY);
}

} // namespace Duskmere
