#pragma once

#include "platform/tasks/Task.h"

namespace Platform {

/// A set of flows that stop together, at the latest when the scope goes. Main thread only.
class CancellationScope {
public:
    CancellationScope() = default;
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;
    ~CancellationScope() { Close(); }

    /// Takes in a flow that has just been started. A closed scope cancels it at once.
    void Run(Task<> flow);

    /// Cancels the flows under way; later ones may run.
    void CancelAll();

    /// Cancels the flows under way and all later ones.
    void Close();

private:
    std::vector<std::weak_ptr<Detail::TaskState>> _flows;
    bool _closed = false;
};

} // namespace Platform
