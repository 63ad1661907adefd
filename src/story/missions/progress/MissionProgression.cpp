/*
 * Keeps a flag per action of a mission and turns that map into JSON and back. A record starts with
 * each flag false, gains true flags one by one through `MarkAsCompleted`, and is rebuilt by
 * `FittedTo` when the mission's list of actions has changed. Asking about an action outside the
 * map throws instead of answering "not completed", so a record has to match its mission's current
 * actions before it is queried.
 */
#include "story/missions/progress/MissionProgression.h"

#include "foundation/game/saving/JsonUtils.h"

namespace Duskmere {

MissionProgression MissionProgression::FromUniqueActionIds(const std::vector<SimActionId>& actionIds) {
    OrderedMap<SimActionId, bool> uniqueActions;
    for (const SimActionId& actionId : actionIds) {
        uniqueActions.Add(actionId, false);
    }
    return MissionProgression(std::move(uniqueActions));
}

// With {a: true, b: false} saved and the ids [a, c], the result is {a: true, c: false}. This
// record itself stays as it was.
MissionProgression MissionProgression::FittedTo(const std::vector<SimActionId>& actionIds) const {
    MissionProgression fitted = FromUniqueActionIds(actionIds);
    for (auto& [actionId, isCompleted] : fitted._uniqueActions) {
        const bool* saved = _uniqueActions.Find(actionId);
        // The pointer is null for an action that the saved record lacks, so it is tested before it
        // is read.
        isCompleted = saved && *saved;
    }
    return fitted;
}

int MissionProgression::ActionsCompleted() const {
    return static_cast<int>(std::ranges::count(std::views::values(_uniqueActions), true));
}

bool MissionProgression::IsActionCompleted(const SimActionId& actionId) const {
    const bool* isCompleted = _uniqueActions.Find(actionId);
    if (!isCompleted) {
        throw ArgumentError(fmt::format("{} doesn't belong to this mission", actionId));
    }
    return *isCompleted;
}

void MissionProgression::MarkAsCompleted(const SimActionId& actionId) {
    bool* isCompleted = _uniqueActions.Find(actionId);
    if (!isCompleted) {
        throw ArgumentError(fmt::format(
            "Trying to mark as completed an unique action ({}) that doesn't belong to this mission", actionId));
    }
    if (*isCompleted) {
        throw ArgumentError(fmt::format("Action id {} is already marked as complete", actionId));
    }
    *isCompleted = true;
}

Json MissionProgressionConverter::WriteJson(const MissionProgression& progression) {
    return Platform::WriteJson(ToJson(progression.UniqueActions()));
}

MissionProgression MissionProgressionConverter::ReadJson(const Json& json) {
    // Unwraps twice, mirroring `WriteJson`: the value gives a string, and the text in it is parsed
    // into the map.
    return MissionProgression(FromJson<OrderedMap<SimActionId, bool>>(ParseJson(FromJson<std::string>(json))));
}

} // namespace Duskmere
