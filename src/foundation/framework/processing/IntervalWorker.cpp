#include "foundation/framework/processing/IntervalWorker.h"

#include "platform/tasks/MainLoop.h"

namespace Tolvane::Weyrholt::Client {

IntervalWorker::IntervalWorker(Lazy<IEventTracker> eventTracker, Handle<IClock> clock)
    : _eventTracker(std::move(eventTracker)), _clock(std::move(clock)) {}

bool IntervalWorker::Paused() const {
    const Lock lock(_mutex);
    return _paused;
}

void IntervalWorker::Pause() {
    const Lock lock(_mutex);
    _paused = true;
}

void IntervalWorker::Resume() {
    const Lock lock(_mutex);
    if (!_running) {
        throw InvalidOperationError("Not running");
    }
    _paused = false;
    WakeWorker();
}

bool IntervalWorker::Running() const {
    const Lock lock(_mutex);
    return _running;
}

void IntervalWorker::Start(int intervalMs) {
    const Lock lock(_mutex);
    if (_running) {
        throw InvalidOperationError("Already running");
    }
    _interval = std::chrono::milliseconds(intervalMs);
    _nextBatchDue = Duration::zero();
    _running = true;
    _paused = false;
    WakeWorker();
}

void IntervalWorker::Shutdown() {
    const Lock lock(_mutex);
    if (std::exchange(_running, false)) {
        _paused = false;
    }
}

void IntervalWorker::Flush() {
    const Lock lock(_mutex);
    if (HasOperations()) {
        _flushRequested = true;
        WakeWorker();
    }
}

bool IntervalWorker::WaitUntilIdle(std::chrono::milliseconds limit) {
    Lock lock(_mutex);
    return _changed.wait_for(
        lock, limit, [this] { return !_processing && !((_flushRequested || _isFlushUnconfirmed) && HasOperations()); });
}

void IntervalWorker::Dispose() {
    Shutdown();
    std::jthread stoppedAndJoinedOnLeaving;
    const Lock lock(_mutex);
    _disposed = true;
    stoppedAndJoinedOnLeaving.swap(_thread);
}

void IntervalWorker::ChangeQueue(const std::function<void()>& change) {
    const Lock lock(_mutex);
    change();
    _changed.notify_all();
}

void IntervalWorker::WakeWorker() {
    if (!_thread.joinable() && !_disposed) {
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    _waitCancellation.request_stop();
    _changed.notify_all();
}

void IntervalWorker::Run(const std::stop_token& stop) {
    Lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return HasWork(); }) && !stop.stop_requested()) {
        if (_flushRequested || _clock->Elapsed() >= _nextBatchDue) {
            ProcessBatch(lock, stop);
        } else {
            WaitOutInterval(lock, stop);
        }
    }
}

bool IntervalWorker::HasWork() const {
    return HasOperations() && (_flushRequested || (_running && !_paused));
}

void IntervalWorker::WaitOutInterval(Lock& lock, const std::stop_token& stop) {
    std::stop_source cancellation = _waitCancellation = std::stop_source();
    const std::stop_callback endWithThread(stop, [&] { cancellation.request_stop(); });
    const Duration remaining = _nextBatchDue - _clock->Elapsed();
    lock.unlock();
    _clock->SleepFor(remaining, cancellation.get_token());
    lock.lock();
}

/// A flushed batch that fails has its operations back in the queue, and stays unconfirmed until a batch goes through,
/// so that whoever waits for it is not told that all is done.
void IntervalWorker::ProcessBatch(Lock& lock, const std::stop_token& stop) {
    const bool isFlushed = std::exchange(_flushRequested, false);
    Batch batch = TakeBatch();
    _processing = true;
    lock.unlock();
    bool hasFailed = false;
    try {
        std::exchange(batch, nullptr)(stop);
    } catch (const TaskCanceled&) {
        // The processor is being disposed of.
    } catch (...) {
        hasFailed = true;
        if (!isFlushed) {
            ReportOnMainThread(std::current_exception());
        }
    }
    lock.lock();
    _processing = false;
    _isFlushUnconfirmed = hasFailed && (isFlushed || _isFlushUnconfirmed);
    if (!isFlushed && !_paused) {
        _nextBatchDue = _clock->Elapsed() + _interval;
    }
    _changed.notify_all();
}

void IntervalWorker::ReportOnMainThread(std::exception_ptr failure) {
    MainLoop::Post([self = Handle(this), failure = std::move(failure)] {
        if (self) {
            self->_eventTracker->TrackError("Error processing pending requests", failure, "IntervalProcessor");
        }
    });
}

} // namespace Tolvane::Weyrholt::Client
