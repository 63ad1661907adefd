#pragma once

#include "platform/tasks/Task.h"

namespace Platform {

/// The other end of a task that a callback finishes. Copies share the task; when the last one goes without finishing
/// it, the task is cancelled. Waiters on the finishing thread go on inside the call, so finish last.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_shared->State); }
    bool IsCompleted() const { return _shared->State->IsDone(); }

    /// Each `Try...` answers false, and each `Set...` throws `InvalidOperationError`, when the task has already ended.
    template <class... Result>
    bool TrySetResult(Result&&... result) const {
        const auto state = _shared->State;
        if (!state->Claim()) {
            return false;
        }
        if constexpr (!std::is_void_v<T>) {
            static_assert(sizeof...(Result) == 1);
            state->Result.emplace(std::forward<Result>(result)...);
        }
        state->Finish();
        return true;
    }

    bool TrySetException(std::exception_ptr failure) const { return Fail(_shared->State, std::move(failure)); }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(TaskCanceled{})); }

    template <class... Result>
    void SetResult(Result&&... result) const {
        RequireFirst(TrySetResult(std::forward<Result>(result)...));
    }
    void SetException(std::exception_ptr failure) const { RequireFirst(TrySetException(std::move(failure))); }

private:
    struct Shared {
        std::shared_ptr<Detail::StateOf<T>> State = std::make_shared<Detail::StateOf<T>>();

        ~Shared() {
            if (!State->IsDone()) {
                Fail(State, std::make_exception_ptr(TaskCanceled{}));
            }
        }
    };

    static bool Fail(std::shared_ptr<Detail::TaskState> state, std::exception_ptr failure) {
        if (!state->Claim()) {
            return false;
        }
        state->SetFailure(std::move(failure));
        state->Finish();
        return true;
    }

    static void RequireFirst(bool isFirst) {
        if (!isFirst) {
            throw InvalidOperationError("The task has already completed");
        }
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

} // namespace Platform
