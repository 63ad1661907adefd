/*
 * Suspends coroutines, resumes them on the kind of thread they belong to, and carries cancellation
 * inwards. A waiting coroutine leaves a continuation on the awaited state and a canceller on its
 * own; both can lead to one `Suspension`, whose claim lets a single caller resume it. Cancelling
 * travels to the innermost coroutine, and the unwinding comes back out as each awaited task ends.
 * Callbacks run with the state's mutex released.
 */
#include "platform/tasks/TaskState.h"

#include "platform/core/Log.h"
#include "platform/tasks/MainLoop.h"

#include <future>
#include <unordered_map>

namespace Platform::Detail {

/// One wait of one coroutine. Its end and a cancellation may race, and only the first resumes it.
class Suspension : public std::enable_shared_from_this<Suspension> {
public:
    Suspension(std::coroutine_handle<> coroutine, ThreadKind home) : _coroutine(coroutine), _home(home) {}

    bool Claim() { return !_claimed.exchange(true); }

    void Resume() {
        const bool isAtHome = MainLoop::IsMainThread() == (_home == ThreadKind::Main);
        // With no loop to post to, the coroutine resumes on this thread rather than staying
        // suspended for good.
        if (isAtHome || !PostHome()) {
            ResumeHere();
        }
    }

    bool PostHome() {
        auto resume = [self = shared_from_this()] { self->ResumeHere(); };
        return _home == ThreadKind::Main ? MainLoop::Post(std::move(resume)) : MainLoop::PostToPool(std::move(resume));
    }

private:
    void ResumeHere() {
        if (Claim()) {
            _coroutine.resume();
        }
    }

    std::coroutine_handle<> _coroutine;
    ThreadKind _home;
    std::atomic<bool> _claimed = false;
};

namespace {

/// The unfinished coroutines that have waited at least once.
struct WaitingCoroutines {
    std::mutex Mutex;
    std::unordered_map<const PromiseBase*, std::weak_ptr<TaskState>> States;
};

WaitingCoroutines& Waiting() {
    // Never deleted, so a promise destroyed during static destruction still finds the mutex.
    static auto* waiting = new WaitingCoroutines;
    return *waiting;
}

ThreadKind CurrentThread() {
    return MainLoop::IsMainThread() ? ThreadKind::Main : ThreadKind::Pool;
}

} // namespace

TaskState::~TaskState() {
    if (_failure && !_observed) {
        Log::Exception(_failure);
    }
}

void TaskState::Finish() {
    std::vector<std::function<void()>> continuations;
    std::function<void()> canceller;
    {
        // Marking the end and taking the list under one lock means that a continuation is either
        // in the list or refused, never lost.
        const std::scoped_lock lock(_mutex);
        _done.store(true, std::memory_order_release);
        continuations.swap(_continuations);
        canceller.swap(_canceller);
    }
    for (const auto& continuation : continuations) {
        continuation();
    }
}

bool TaskState::TryAddContinuation(std::function<void()> continuation) {
    const std::scoped_lock lock(_mutex);
    if (IsDone()) {
        return false;
    }
    _continuations.push_back(std::move(continuation));
    return true;
}

void TaskState::WhenDone(std::function<void()> continuation) {
    if (!TryAddContinuation(continuation)) {
        continuation();
    }
}

std::exception_ptr TaskState::ObserveFailure() {
    _observed = true;
    return _failure;
}

void TaskState::ThrowUnlessSucceeded() {
    if (!IsDone()) {
        throw InvalidOperationError("The task has not completed");
    }
    if (const auto failure = ObserveFailure()) {
        std::rethrow_exception(failure);
    }
}

void TaskState::Block() {
    if (IsDone()) {
        return;
    }
    if (MainLoop::IsMainThread()) {
        throw InvalidOperationError("The main thread cannot block on an unfinished task");
    }
    // Shared, because the finishing thread may still be inside `set_value` when the wait returns
    // and this frame goes.
    const auto done = std::make_shared<std::promise<void>>();
    const std::future<void> ending = done->get_future();
    WhenDone([done] { done->set_value(); });
    ending.wait();
}

void TaskState::Cancel() {
    std::function<void()> canceller;
    {
        const std::scoped_lock lock(_mutex);
        if (IsDone() || !IsCancellable) {
            return;
        }
        // Set under the lock that `SetCanceller` takes, so a request either finds the canceller or
        // makes the next one be refused. The canceller runs unlocked, since the coroutine may end
        // inside it and lock again in `Finish`.
        _cancelRequested = true;
        canceller.swap(_canceller);
    }
    if (canceller) {
        canceller();
    }
}

bool TaskState::SetCanceller(std::function<void()> canceller) {
    const std::scoped_lock lock(_mutex);
    if (_cancelRequested) {
        return false;
    }
    _canceller = std::move(canceller);
    return true;
}

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state, Object* owner) : _state(std::move(state)) {
    _state->IsCancellable = true;
    if (owner) {
        // While the object's constructor runs no `shared_ptr` owns it yet, so this gives null and
        // the lifeline is kept instead.
        _owner = owner->weak_from_this().lock();
        _unpinnedOwner = _owner ? nullptr : owner->GetLifeline();
    }
}

PromiseBase::~PromiseBase() {
    if (_hasWaited) {
        const std::scoped_lock lock(Waiting().Mutex);
        Waiting().States.erase(this);
    }
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> coroutine) const noexcept {
    // Destroying the frame destroys the promise and this awaiter, so the state is moved out first.
    // The promise's hold on its owner is gone before any waiter goes on.
    const auto state = std::move(Promise._state);
    coroutine.destroy();
    state->Finish();
}

// Once a suspension is published another thread may resume and end the coroutine, so these two use only locals after.

bool PromiseBase::SuspendUntil(std::shared_ptr<TaskState> awaited, std::coroutine_handle<> coroutine) {
    NoteWaiting();
    const auto suspension = std::make_shared<Suspension>(coroutine, CurrentThread());
    auto cancel = [suspension, weakAwaited = std::weak_ptr(awaited)] {
        // An awaited coroutine ends by itself, and its continuation resumes this one. Other tasks
        // would not react, so this wait is cut short instead.
        if (const auto inner = weakAwaited.lock(); inner && inner->IsCancellable) {
            inner->Cancel();
        } else {
            suspension->Resume();
        }
    };
    if (const auto state = _state; !state->SetCanceller(std::move(cancel))) {
        awaited->Cancel();
        return false;
    }
    // When the task has ended meanwhile, no continuation is added. Winning the claim then gives
    // false and the coroutine goes on at once; losing it means that a cancellation has resumed it,
    // so the answer must be true.
    return awaited->TryAddContinuation([suspension] { suspension->Resume(); }) || !suspension->Claim();
}

bool PromiseBase::SuspendForHop(ThreadKind target, std::coroutine_handle<> coroutine) {
    if (target == ThreadKind::Main && MainLoop::IsMainThread()) {
        return false;
    }
    NoteWaiting();
    // When posting fails, the coroutine is not suspended and goes on where it is.
    return std::make_shared<Suspension>(coroutine, target)->PostHome();
}

void PromiseBase::ThrowIfCancelled() {
    if (_unpinnedOwner) {
        _owner = _unpinnedOwner->Pin();
        if (!_owner) {
            throw TaskCanceled{};
        }
        // A non-null pointer with a use count of zero owns nothing, so the lifeline is kept and
        // the pin is tried again after the next wait.
        if (_owner.use_count() > 0) {
            _unpinnedOwner = nullptr;
        }
    }
    if (_state->IsCancelRequested()) {
        throw TaskCanceled{};
    }
}

void PromiseBase::NoteWaiting() {
    if (!std::exchange(_hasWaited, true)) {
        const std::scoped_lock lock(Waiting().Mutex);
        Waiting().States.emplace(this, _state);
    }
}

void PromiseBase::CancelAll() {
    std::unique_lock lock(Waiting().Mutex);
    // Cancelling resumes coroutines whose promises lock this mutex to erase themselves, so a copy
    // is walked unlocked.
    const auto states = Waiting().States;
    lock.unlock();
    for (const auto& [promise, weakState] : states) {
        if (const auto state = weakState.lock()) {
            state->Cancel();
        }
    }
}

} // namespace Platform::Detail
