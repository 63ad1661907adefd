#pragma once

#include "foundation/framework/analytics/IEventTracker.h"
#include "foundation/framework/processing/IIntervalProcessor.h"
#include "platform/container/Injected.h"
#include "platform/container/Roles.h"
#include "platform/core/Clock.h"

#include <thread>

namespace Tolvane::Weyrholt::Client {

/// The timing of an `IntervalProcessor`, whatever its operations. One thread processes every batch, flushed ones too,
/// so batches never overlap or overtake one another. A derived class must call `Dispose` in its destructor.
class IntervalWorker : public Object, public virtual IIntervalProcessor, public IDisposable {
public:
    bool Paused() const override;
    void Pause() override;
    void Resume() override;
    bool Running() const override;
    void Start(int intervalMs) override;
    void Shutdown() override;
    void Flush() override;
    bool WaitUntilIdle(std::chrono::milliseconds limit) override;

    /// Cancels the batch under way and ends the thread for good.
    void Dispose() override;

protected:
    using Batch = std::function<void(std::stop_token)>;

    IntervalWorker(Lazy<IEventTracker> eventTracker, Handle<IClock> clock);

    /// Runs `change` under the queue's lock, and has the worker look at the queue again.
    void ChangeQueue(const std::function<void()>& change);

private:
    using Lock = std::unique_lock<std::mutex>;

    // Both are called under the queue's lock.
    virtual bool HasOperations() const = 0;
    virtual Batch TakeBatch() = 0;

    void Run(const std::stop_token& stop);
    bool HasWork() const;
    void WaitOutInterval(Lock& lock, const std::stop_token& stop);
    void ProcessBatch(Lock& lock, const std::stop_token& stop);
    void ReportOnMainThread(std::exception_ptr failure);
    void WakeWorker();

    Lazy<IEventTracker> _eventTracker;
    Handle<IClock> _clock;

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::stop_source _waitCancellation;
    std::chrono::milliseconds _interval{};
    Duration _nextBatchDue{};
    bool _running = false;
    bool _paused = false;
    bool _flushRequested = false;
    bool _processing = false;
    bool _isFlushUnconfirmed = false;
    bool _disposed = false;
    std::jthread _thread;
};

} // namespace Tolvane::Weyrholt::Client
