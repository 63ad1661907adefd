#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Object.h"

#include <coroutine>
#include <functional>
#include <optional>
#include <vector>

/// The machinery behind `Task`. Game code has no need of it.
namespace Platform::Detail {

class Suspension;

/// How a task stands, shared by whoever runs it and whoever waits for it. Safe on any thread.
class TaskState {
public:
    virtual ~TaskState();

    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    bool IsFaulted() const { return IsDone() && _failure; }

    /// Reserves the right to give the outcome; only the first caller gets it.
    bool Claim() { return !_claimed.exchange(true); }
    void SetFailure(std::exception_ptr failure) { _failure = std::move(failure); }

    /// Publishes the outcome and runs the continuations on this thread.
    void Finish();

    /// Runs at once when the task is already done.
    void WhenDone(std::function<void()> continuation);
    bool TryAddContinuation(std::function<void()> continuation);

    /// The failure, which from now on counts as seen.
    std::exception_ptr ObserveFailure();
    void ThrowUnlessSucceeded();
    void Block();

    void Cancel();
    bool IsCancelRequested() const { return _cancelRequested; }

    /// Says how a cancellation reaches the work. False when one was already asked for.
    bool SetCanceller(std::function<void()> canceller);

    /// Whether a cancellation makes the task end. One fed by a completion source ends only when its source says so.
    bool IsCancellable = false;

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _continuations;
    std::function<void()> _canceller;
    std::exception_ptr _failure;
    std::atomic<bool> _claimed = false;
    std::atomic<bool> _done = false;
    std::atomic<bool> _observed = false;
    std::atomic<bool> _cancelRequested = false;
};

template <class T>
class ResultState final : public TaskState {
public:
    std::optional<T> Result;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ResultState<T>>;

enum class ThreadKind { Main, Pool };

/// What every coroutine of ours has, whatever it returns.
class PromiseBase {
public:
    PromiseBase(std::shared_ptr<TaskState> state, Object* owner);
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    struct FinalAwaiter {
        PromiseBase& Promise;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { _state->SetFailure(std::current_exception()); }

    /// Each answers whether the coroutine is now suspended.
    bool SuspendUntil(std::shared_ptr<TaskState> awaited, std::coroutine_handle<> coroutine);
    bool SuspendForHop(ThreadKind target, std::coroutine_handle<> coroutine);

    void ThrowIfCancelled();

    /// Unwinds every coroutine that still waits, when the main loop ends.
    static void CancelAll();

protected:
    std::shared_ptr<TaskState> _state;

private:
    void NoteWaiting();

    std::shared_ptr<Object> _owner;
    /// Stands in for `_owner` when the coroutine began in its object's constructor.
    std::shared_ptr<Lifeline> _unpinnedOwner;
    bool _hasWaited = false;
};

} // namespace Platform::Detail
