#include "platform/tasks/CancellationScope.h"

#include <utility>

namespace Platform {

void CancellationScope::Run(Task<> flow) {
    if (_closed) {
        flow.Cancel();
    } else if (!flow.IsCompleted()) {
        std::erase_if(_flows, [](const auto& entry) { return entry.expired(); });
        _flows.push_back(flow.State());
    }
}

void CancellationScope::CancelAll() {
    // Unwinding a flow may free the scope's owner, so the list is taken first.
    for (const auto& entry : std::exchange(_flows, {})) {
        if (const auto flow = entry.lock()) {
            flow->Cancel();
        }
    }
}

void CancellationScope::Close() {
    _closed = true;
    CancelAll();
}

} // namespace Platform
