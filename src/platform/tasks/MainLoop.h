#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Signal.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <array>
#include <map>
#include <thread>

namespace Platform {

class ThreadPool;

/// The steps of a frame that systems can join. Waits resume between `Input` and `Start`; `Start` comes again after
/// `LateUpdate`; end-of-frame waits resume between `Draw` and `Cleanup`.
enum class FramePhase { Input, Start, Tick, Update, Animate, LateUpdate, Layout, Draw, Cleanup };

/// Runs frames on the thread that made it, and schedules every task. There is one at a time.
class MainLoop final : public Object {
public:
    explicit MainLoop(Handle<IClock> clock);
    ~MainLoop() override;

    /// Throws `InvalidOperationError` when there is none.
    static MainLoop& Current();
    static bool IsMainThread();

    /// Queues work for the next frame or for the pool, from any thread. False when there is no loop to take it.
    static bool Post(std::function<void()> action);
    static bool PostToPool(std::function<void()> action);

    void RunFrame(float realSeconds);

    /// Runs `step` in that phase of every frame. A failure is logged and the frame goes on.
    Subscription Join(FramePhase phase, std::function<void()> step);

    /// Keeps something in memory until the frame ends.
    void ReleaseAtEndOfFrame(std::shared_ptr<void> garbage);

    /// Stops the pool and unwinds every task that still waits.
    void Shutdown();

    /// Seconds of game time since the first frame, and of this frame.
    double Time() const { return _time; }
    float DeltaTime() const { return _realDeltaTime * _timeScale; }
    float UnscaledDeltaTime() const { return _realDeltaTime; }
    std::int64_t FrameCount() const { return _frameCount; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    bool IsPoolIdle() const;

    Task<> WaitForNextFrame();
    Task<> WaitForEndOfFrame();
    Task<> WaitForGameTime(double seconds);
    Task<> WaitForRealTime(Duration duration);

private:
    using Waiter = TaskCompletionSource<>;

    void RunPhase(FramePhase phase);
    void RunPostedActions();
    void FreeGarbage();
    void DropWaiters();

    Handle<IClock> _clock;
    std::unique_ptr<ThreadPool> _pool;
    std::array<Signal<>, static_cast<std::size_t>(FramePhase::Cleanup) + 1> _phases;
    std::vector<std::shared_ptr<void>> _garbage;
    std::atomic<double> _time = 0;
    float _realDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;

    std::mutex _queuesMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<Waiter> _nextFrameWaiters;
    std::vector<Waiter> _endOfFrameWaiters;
    std::multimap<double, Waiter> _gameTimeWaiters;
    std::multimap<Duration, Waiter> _realTimeWaiters;
};

} // namespace Platform
