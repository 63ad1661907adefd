/*
 * Keeps restrictions in a list and finds the first that fails, which also answers whether all
 * hold.
 */
#include "foundation/game/restrictions/RestrictionGroup.h"

#include "platform/core/Errors.h"

#include <algorithm>

namespace Duskmere {

// Refusing null here lets the search call every entry without a check.
void RestrictionGroup::AddRestriction(std::shared_ptr<IRestriction> restriction) {
    if (!restriction) {
        throw Platform::ArgumentNullError("A restriction group cannot hold an absent restriction");
    }
    _restrictions.push_back(std::move(restriction));
}

// An empty group counts as fulfilled, since the search finds nothing.
bool RestrictionGroup::AreAllRestrictionsFulfilled() const {
    return GetFirstRestrictionNotFulfilled() == nullptr;
}

std::shared_ptr<IRestriction> RestrictionGroup::GetFirstRestrictionNotFulfilled() const {
    const auto unfulfilled = std::ranges::find_if_not(_restrictions, &IRestriction::IsFulfilled);
    return unfulfilled == _restrictions.end() ? nullptr : *unfulfilled;
}

} // namespace Duskmere
