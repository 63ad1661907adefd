#pragma once

#include "foundation/framework/processing/IntervalWorker.h"

#include <deque>

namespace Tolvane::Weyrholt::Client {

/// Queues operations from any thread and processes all that are queued as one batch, in the background: at once when it
/// has been idle, and otherwise an interval after the last batch. A failed batch is tracked, and the work goes on.
template <class T>
class IntervalProcessor : public IntervalWorker {
protected:
    using IntervalWorker::IntervalWorker;

    void QueueOperation(T operation, bool queueFirst) { QueueOperations({std::move(operation)}, queueFirst); }

    /// The operations keep their order, at the front as at the back.
    void QueueOperations(const std::vector<T>& operations, bool queueFirst) {
        ChangeQueue([&] {
            _deque.insert(queueFirst ? _deque.begin() : _deque.end(), operations.begin(), operations.end());
            OnDequeUpdated(_deque);
        });
    }

    std::vector<T> ClearDeque() {
        std::vector<T> operations;
        ChangeQueue([&] { operations = TakeAll(); });
        return operations;
    }

private:
    /// Runs on the worker, never with an empty batch. It may block, but must give up when a stop is requested.
    virtual void ProcessPendingOperations(std::vector<T> pendingOperations, std::stop_token stop) = 0;

    /// Runs under the queue's lock.
    virtual void OnDequeUpdated(const std::deque<T>&) {}

    bool HasOperations() const final { return !_deque.empty(); }

    Batch TakeBatch() final {
        return [this, operations = TakeAll()](std::stop_token stop) mutable {
            ProcessPendingOperations(std::move(operations), std::move(stop));
        };
    }

    std::vector<T> TakeAll() {
        std::vector<T> operations(std::make_move_iterator(_deque.begin()), std::make_move_iterator(_deque.end()));
        _deque.clear();
        OnDequeUpdated(_deque);
        return operations;
    }

    std::deque<T> _deque;
};

} // namespace Tolvane::Weyrholt::Client
