/*
 * Drives the game one frame at a time on the thread that built the loop, and ends the waits that
 * tasks begin. Waits and posted actions collect in queues that other threads may fill; a frame
 * takes a queue out under its mutex and runs the contents after releasing it, so whatever runs may
 * queue more. Where both mutexes are needed, `currentLoopMutex` is locked first. Shutting down
 * stops the pool, then unwinds the tasks left over.
 */
#include "platform/tasks/MainLoop.h"

#include "platform/core/Log.h"
#include "platform/tasks/ThreadPool.h"

namespace Platform {
namespace {

constexpr int PoolThreads = 3;

/// Sixty steps of a sixtieth may add up to a hair less than a second.
constexpr double GameTimeTolerance = 1e-6;

/// Unwinding a task can start another, which then has to be unwound too.
constexpr int ShutdownRounds = 8;

constinit std::mutex currentLoopMutex;
constinit MainLoop* currentLoop = nullptr;
constinit thread_local bool isMainThread = false;

template <class Queue>
Queue Take(Queue& queue, std::mutex& mutex) {
    const std::scoped_lock lock(mutex);
    return std::exchange(queue, {});
}

template <class Time, class Waiter>
std::vector<Waiter> TakeDue(std::multimap<Time, Waiter>& waiters, Time now, std::mutex& mutex) {
    const std::scoped_lock lock(mutex);
    std::vector<Waiter> due;
    // The map is sorted by due time, so the first entry still to come ends the search: with 1, 2,
    // 2 and 5 waiting at time 2, three are taken, equal times in the order they were added.
    while (!waiters.empty() && waiters.begin()->first <= now) {
        due.push_back(waiters.extract(waiters.begin()).mapped());
    }
    return due;
}

void Resume(const std::vector<TaskCompletionSource<>>& waiters) {
    // The waiter of a cancelled coroutine is still queued and is finished like the rest; its
    // suspension is already claimed, so nothing resumes twice.
    for (const auto& waiter : waiters) {
        waiter.SetResult();
    }
}

} // namespace

MainLoop::MainLoop(Handle<IClock> clock) : _clock(std::move(clock)), _pool(std::make_unique<ThreadPool>(PoolThreads)) {
    const std::scoped_lock lock(currentLoopMutex);
    if (currentLoop) {
        throw InvalidOperationError("There is already a main loop");
    }
    currentLoop = this;
    isMainThread = true;
}

MainLoop::~MainLoop() {
    // Unwound tasks may call `Post`, which locks `currentLoopMutex`, so the shutdown has to end
    // before that lock is taken.
    Shutdown();
    const std::scoped_lock lock(currentLoopMutex);
    currentLoop = nullptr;
    isMainThread = false;
}

MainLoop& MainLoop::Current() {
    const std::scoped_lock lock(currentLoopMutex);
    if (!currentLoop) {
        throw InvalidOperationError("There is no main loop");
    }
    return *currentLoop;
}

bool MainLoop::IsMainThread() {
    return isMainThread;
}

bool MainLoop::Post(std::function<void()> action) {
    const std::scoped_lock lock(currentLoopMutex);
    if (!currentLoop) {
        return false;
    }
    const std::scoped_lock queuesLock(currentLoop->_queuesMutex);
    currentLoop->_posted.push_back(std::move(action));
    return true;
}

bool MainLoop::PostToPool(std::function<void()> action) {
    const std::scoped_lock lock(currentLoopMutex);
    return currentLoop && currentLoop->_pool->Post(std::move(action));
}

void MainLoop::RunFrame(float realSeconds) {
    ++_frameCount;
    _realDeltaTime = realSeconds;
    // A frame of 0.02 s at scale 0.5 adds 0.01; at scale 0 game time stands still while real-time
    // waits go on.
    _time = _time + DeltaTime();

    // Taken before the input, so that a wait begun by a tap lasts until the frame after.
    const std::vector<Waiter> waitingForThisFrame = Take(_nextFrameWaiters, _queuesMutex);
    RunPhase(FramePhase::Input);
    RunPostedActions();
    Resume(waitingForThisFrame);
    Resume(TakeDue(_gameTimeWaiters, _time + GameTimeTolerance, _queuesMutex));
    Resume(TakeDue(_realTimeWaiters, _clock->Elapsed(), _queuesMutex));

    using enum FramePhase;
    for (const FramePhase phase : {Start, Tick, Update, Animate, LateUpdate, Start, Layout, Draw}) {
        RunPhase(phase);
    }

    Resume(Take(_endOfFrameWaiters, _queuesMutex));
    RunPhase(Cleanup);
    FreeGarbage();
}

Subscription MainLoop::Join(FramePhase phase, std::function<void()> step) {
    return _phases.at(static_cast<std::size_t>(phase)).Subscribe([step = std::move(step)] { LogFailures(step); });
}

void MainLoop::ReleaseAtEndOfFrame(std::shared_ptr<void> garbage) {
    _garbage.push_back(std::move(garbage));
}

void MainLoop::Shutdown() {
    _pool->Stop();
    for (int round = 0; round < ShutdownRounds; ++round) {
        Detail::PromiseBase::CancelAll();
        RunPostedActions();
        DropWaiters();
        FreeGarbage();
    }
}

bool MainLoop::IsPoolIdle() const {
    return _pool->IsIdle();
}

Task<> MainLoop::WaitForNextFrame() {
    const std::scoped_lock lock(_queuesMutex);
    // `GetTask` runs under the lock, since another thread's `emplace_back` could move the waiter.
    return _nextFrameWaiters.emplace_back().GetTask();
}

Task<> MainLoop::WaitForEndOfFrame() {
    const std::scoped_lock lock(_queuesMutex);
    return _endOfFrameWaiters.emplace_back().GetTask();
}

Task<> MainLoop::WaitForGameTime(double seconds) {
    const std::scoped_lock lock(_queuesMutex);
    // Negative and NaN waits count as zero: at time 10, a wait of -3 is due at 10.
    return _gameTimeWaiters.emplace(_time + (seconds > 0 ? seconds : 0), Waiter())->second.GetTask();
}

Task<> MainLoop::WaitForRealTime(Duration duration) {
    const Duration due = _clock->Elapsed() + duration;
    const std::scoped_lock lock(_queuesMutex);
    return _realTimeWaiters.emplace(due, Waiter())->second.GetTask();
}

void MainLoop::RunPhase(FramePhase phase) {
    _phases.at(static_cast<std::size_t>(phase)).Raise();
}

void MainLoop::RunPostedActions() {
    for (const auto& action : Take(_posted, _queuesMutex)) {
        LogFailures(action);
    }
}

void MainLoop::FreeGarbage() {
    // Freeing one object may hand in more garbage, so the list is emptied before it is walked, and
    // the loop repeats until none comes.
    while (!_garbage.empty()) {
        for (auto& garbage : std::exchange(_garbage, {})) {
            garbage = nullptr;
        }
    }
}

void MainLoop::DropWaiters() {
    // Each returned queue dies after the lock is released. That cancels the waiters' tasks, and a
    // coroutine resumed by it may begin a new wait, which locks the same mutex.
    Take(_nextFrameWaiters, _queuesMutex);
    Take(_endOfFrameWaiters, _queuesMutex);
    Take(_gameTimeWaiters, _queuesMutex);
    Take(_realTimeWaiters, _queuesMutex);
}

} // namespace Platform
