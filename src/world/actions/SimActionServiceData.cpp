/*
 * Stores the actions by id and answers three kinds of lookup. Only the lookup by id uses the map's
 * key; the lookup by name and the search for unlocked actions walk through all entries in the
 * order of loading.
 */
#include "world/actions/SimActionServiceData.h"

#include "world/restrictions/Restrictions.h"

namespace Duskmere {

void SimActionServiceData::AddSimAction(std::shared_ptr<const SimActionData> action) {
    // The id is copied out first, because `action` is moved from in the same call that needs the
    // key.
    const SimActionId id = action->ActionId;
    if (_actions.Contains(id)) {
        throw ArgumentError(fmt::format("Trying to add {} multiples times", id));
    }
    _actions.Add(id, std::move(action));
}

Handle<const SimActionData> SimActionServiceData::GetActionData(const SimActionId& actionId) const {
    if (const auto* action = _actions.Find(actionId)) {
        return *action;
    }
    // An id is expected to be known, so a miss is an error here, whereas a name that is not found
    // gives an empty handle.
    throw ArgumentError(fmt::format("Sim action {} doesn't exist", actionId));
}

Handle<const SimActionData> SimActionServiceData::GetActionData(std::string_view actionName) const {
    for (const auto& [id, action] : _actions) {
        if (id.Name() == actionName) {
            return action;
        }
    }
    return nullptr;
}

std::vector<Handle<const SimActionData>>
SimActionServiceData::GetUniqueActionsUnlockedBy(const SimActionId& unlockerActionId) const {
    std::vector<Handle<const SimActionData>> unlocked;
    for (const auto& action : std::views::values(_actions)) {
        for (const auto& restriction : action->VisibilityRestrictions.Restrictions()) {
            // Only visibility restrictions are searched, and those of other kinds make the cast
            // return null and are passed over.
            const auto* lock = dynamic_cast<const UniqueActionCompletedRestriction*>(restriction.get());
            if (lock && lock->UniqueActionId() == unlockerActionId) {
                unlocked.push_back(action);
            }
        }
    }
    return unlocked;
}

} // namespace Duskmere
