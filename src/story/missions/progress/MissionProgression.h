#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "platform/core/OrderedMap.h"

namespace Duskmere {

/// Which actions of a started mission are completed.
class MissionProgression {
public:
    explicit MissionProgression(OrderedMap<SimActionId, bool> uniqueActions)
        : _uniqueActions(std::move(uniqueActions)) {}

    /// A record with nothing completed.
    static MissionProgression FromUniqueActionIds(const std::vector<SimActionId>& actionIds);

    /// The same progress over the actions that the mission has now, which an update of the stories may have changed
    /// since it was saved: an action added since is not completed, and one taken away is forgotten.
    MissionProgression FittedTo(const std::vector<SimActionId>& actionIds) const;

    const OrderedMap<SimActionId, bool>& UniqueActions() const { return _uniqueActions; }
    int ActionsCount() const { return static_cast<int>(_uniqueActions.size()); }
    int ActionsCompleted() const;
    bool CanCompleteMission() const { return ActionsCompleted() == ActionsCount(); }

    /// Throws `ArgumentError` for an action of another mission.
    bool IsActionCompleted(const SimActionId& actionId) const;
    /// Throws `ArgumentError` for an action of another mission, or one that is completed already.
    void MarkAsCompleted(const SimActionId& actionId);

private:
    OrderedMap<SimActionId, bool> _uniqueActions;
};

/// Saves a record as a string that holds the JSON text of its map, which is itself a string.
struct MissionProgressionConverter {
    static Json WriteJson(const MissionProgression& progression);
    static MissionProgression ReadJson(const Json& json);
};

} // namespace Duskmere

template <>
struct Platform::JsonConverter<Duskmere::MissionProgression> : Duskmere::MissionProgressionConverter {};
