/*
 * Runs posted jobs on a set of threads that sleep on one condition variable; `_mutex` guards the
 * queue, the stop flag and the count of unfinished jobs.
 */
#include "platform/tasks/ThreadPool.h"

#include "platform/core/Log.h"

namespace Platform {

ThreadPool::ThreadPool(int threadCount) {
    for (int i = 0; i < threadCount; ++i) {
        _threads.emplace_back([this] { Work(); });
    }
}

bool ThreadPool::Post(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    if (_isStopping) {
        return false;
    }
    _queue.push_back(std::move(job));
    ++_unfinished;
    _changed.notify_one();
    return true;
}

bool ThreadPool::IsIdle() const {
    const std::scoped_lock lock(_mutex);
    return _unfinished == 0;
}

void ThreadPool::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    // Joins the threads, which has to happen without the lock, as the workers need it to finish.
    _threads.clear();
}

void ThreadPool::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isStopping || !_queue.empty(); });
        // An empty queue here means that the pool is stopping, so jobs still queued are run before
        // a thread leaves.
        if (_queue.empty()) {
            return;
        }
        auto job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        LogFailures(std::exchange(job, nullptr));
        lock.lock();
        --_unfinished;
    }
}

} // namespace Platform
