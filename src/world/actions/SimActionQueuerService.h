#pragma once

#include "world/actions/ISimActionQueuerService.h"

#include <queue>

namespace Duskmere {

/// Lives in the project-wide context, so its queue outlasts every scene.
class SimActionQueuerService final : public Object, public ISimActionQueuerService {
public:
    void QueueSimAction(SimActionId simActionId, std::optional<LocationId> locationId, int energyCost) override;
    std::optional<QueuedSimActionData> DequeueSimAction() override;

private:
    std::queue<QueuedSimActionData> _queue;
};

} // namespace Duskmere
