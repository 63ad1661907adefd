/*
 * Blocks until a dispatch has ended, but throws instead where that would hang the main thread. A
 * finished dispatch is waited for too, as its failure surfaces there.
 */
#include "foundation/eventbus/IEventBus.h"

#include "platform/reflection/TypeKey.h"
#include "platform/tasks/MainLoop.h"

#include <fmt/format.h>

namespace Tolvane::EventBus::Domain {

void IEventBus::WaitFor(const Task<>& dispatch, const std::type_info& eventType) {
    if (!dispatch.IsCompleted() && MainLoop::IsMainThread()) {
        throw InvalidOperationError(
            fmt::format("A listener of {} waits, but the event was dispatched synchronously on the main thread",
                        ShortNameOf(eventType)));
    }
    dispatch.Wait();
}

} // namespace Tolvane::EventBus::Domain
