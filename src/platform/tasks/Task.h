#pragma once

#include "platform/tasks/TaskState.h"

namespace Platform {

/// Work that ends later, with a result or a failure. As a coroutine it starts at once and runs to its first real wait;
/// awaiting a finished task does not yield; a wait begun on the main thread resumes there. A member coroutine keeps its
/// object in memory. Copies share one outcome, and a failure that nobody looks at is logged.
///
/// `return {};` gives a finished `Task<>`. A lambda that captures must not be a coroutine: its captures would be gone.
template <class T = void>
class [[nodiscard]] Task {
public:
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::shared_ptr<Detail::StateOf<T>> state) : _state(std::move(state)) {}

    /// Any task can be waited for without its result.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : _state(other.State()) {}

    bool IsCompleted() const { return !_state || _state->IsDone(); }

    /// Failed or cancelled.
    bool IsFaulted() const { return _state && _state->IsFaulted(); }

    /// The result of a finished task, or its failure thrown. Throws `InvalidOperationError` while it is unfinished.
    T Result() const {
        if (_state) {
            _state->ThrowUnlessSucceeded();
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->Result;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->Result);
        }
    }

    /// Blocks a worker thread until the end. On the main thread an unfinished task throws, since it could never end.
    T Wait() const {
        if (_state) {
            _state->Block();
        }
        return Result();
    }

    /// Unwinds the coroutine, and the coroutines it awaits, with `TaskCanceled`: at once if it waits, else at its next
    /// `co_await`.
    void Cancel() const {
        if (_state) {
            _state->Cancel();
        }
    }

    /// Says that nobody will await this task.
    void Forget() const {}

    const std::shared_ptr<Detail::StateOf<T>>& State() const { return _state; }

private:
    std::shared_ptr<Detail::StateOf<T>> _state;
};

/// A change of thread, to be awaited.
struct [[nodiscard]] ThreadHop {
    Detail::ThreadKind Target;
};

/// Goes on at once when already there.
inline ThreadHop SwitchToMainThread() {
    return {Detail::ThreadKind::Main};
}

inline ThreadHop SwitchToThreadPool() {
    return {Detail::ThreadKind::Pool};
}

/// Ends when all have ended, with the first failure among them. Cancelling it cancels them.
Task<> WhenAll(std::vector<Task<>> tasks);

namespace Detail {

template <class T>
struct TaskAwaiter {
    PromiseBase& Promise;
    Task<T> Awaited;

    bool await_ready() const { return Awaited.IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> coroutine) { return Promise.SuspendUntil(Awaited.State(), coroutine); }
    T await_resume() const {
        Promise.ThrowIfCancelled();
        return Awaited.Result();
    }
};

struct HopAwaiter {
    PromiseBase& Promise;
    ThreadKind Target;

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<> coroutine) { return Promise.SuspendForHop(Target, coroutine); }
    void await_resume() const { Promise.ThrowIfCancelled(); }
};

template <class T>
class ReturningPromise : public PromiseBase {
public:
    using PromiseBase::PromiseBase;
    void return_value(T result) { static_cast<ResultState<T>&>(*_state).Result.emplace(std::move(result)); }
};

template <>
class ReturningPromise<void> : public PromiseBase {
public:
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
class Promise : public ReturningPromise<T> {
public:
    Promise() : ReturningPromise<T>(std::make_shared<StateOf<T>>(), nullptr) {}

    template <class Self, class... Parameters>
    explicit Promise(Self& self, Parameters&...)
        : ReturningPromise<T>(std::make_shared<StateOf<T>>(), ObjectOf(&self)) {}

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<StateOf<T>>(this->_state)); }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) {
        return {*this, std::move(task)};
    }
    HopAwaiter await_transform(ThreadHop hop) { return {*this, hop.Target}; }
};

template <class First = void, class... Rest>
constexpr bool RestAreValues = (!std::is_reference_v<Rest> && ...);

} // namespace Detail
} // namespace Platform

template <class T, class... Parameters>
struct std::coroutine_traits<Platform::Task<T>, Parameters...> {
    static_assert(Platform::Detail::RestAreValues<Parameters...>,
                  "A coroutine takes its parameters by value: a reference would dangle after the first wait");
    using promise_type = Platform::Detail::Promise<T>;
};
