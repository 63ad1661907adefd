/*
 * Keeps waiting actions in first-in, first-out order: after queueing A and B, dequeuing gives A,
 * then B, then nothing.
 */
#include "world/actions/SimActionQueuerService.h"

namespace Duskmere {

void SimActionQueuerService::QueueSimAction(SimActionId simActionId, std::optional<LocationId> locationId,
                                            int energyCost) {
    _queue.push({std::move(simActionId), std::move(locationId), energyCost});
}

std::optional<QueuedSimActionData> SimActionQueuerService::DequeueSimAction() {
    if (_queue.empty()) {
        return std::nullopt;
    }
    // Moved out before the pop, which destroys the front entry.
    QueuedSimActionData oldest = std::move(_queue.front());
    _queue.pop();
    return oldest;
}

} // namespace Duskmere
