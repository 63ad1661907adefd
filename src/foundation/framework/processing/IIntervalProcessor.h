#pragma once

#include <chrono>

namespace Tolvane::Weyrholt::Client {

class IPauseable {
public:
    virtual ~IPauseable() = default;

    virtual bool Paused() const = 0;
    /// Holds back further batches; one that is under way completes.
    virtual void Pause() = 0;
    /// Throws `InvalidOperationError` when not running.
    virtual void Resume() = 0;
};

/// The controls of a background sender. Any thread may use them.
class IIntervalProcessor : public IPauseable {
public:
    virtual bool Running() const = 0;
    /// Throws `InvalidOperationError` when already running.
    virtual void Start(int intervalMs) = 0;
    /// What is queued stays, for the next start.
    virtual void Shutdown() = 0;
    /// Has what is queued processed without the interval's wait, even while paused or shut down. Returns at once.
    virtual void Flush() = 0;
    /// Blocks until the batch under way and a flushed one have ended, for at most that much real time. A flushed batch
    /// that failed has not ended until its operations have gone through or left the queue.
    virtual bool WaitUntilIdle(std::chrono::milliseconds limit) = 0;
};

} // namespace Tolvane::Weyrholt::Client
