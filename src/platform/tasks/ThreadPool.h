#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

/// A few threads for short jobs. Work that blocks for long gets a thread of its own.
class ThreadPool {
public:
    explicit ThreadPool(int threadCount);
    ~ThreadPool() { Stop(); }

    /// False once the pool has been stopped.
    bool Post(std::function<void()> job);
    bool IsIdle() const;

    /// Finishes the jobs that are queued, and takes no more.
    void Stop();

private:
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    int _unfinished = 0;
    bool _isStopping = false;
    std::vector<std::jthread> _threads;
};

} // namespace Platform
