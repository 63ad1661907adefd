#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"

namespace Duskmere {

struct QueuedSimActionData {
    Duskmere::SimActionId SimActionId;
    std::optional<Duskmere::LocationId> LocationId;
    int EnergyCost = 0;
};

/// Actions that wait for the main hub, which plays one each time it is shown.
class ISimActionQueuerService {
public:
    virtual ~ISimActionQueuerService() = default;

    virtual void QueueSimAction(SimActionId simActionId, std::optional<LocationId> locationId, int energyCost) = 0;
    /// The oldest entry; absent when there is none.
    virtual std::optional<QueuedSimActionData> DequeueSimAction() = 0;
};

} // namespace Duskmere
