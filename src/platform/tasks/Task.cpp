#include "platform/tasks/Task.h"

#include <algorithm>

namespace Platform {
namespace {

/// The first real failure, or else a cancellation.
std::exception_ptr FirstFailureOf(const std::vector<Task<>>& tasks) {
    std::exception_ptr cancellation;
    for (const Task<>& task : tasks) {
        try {
            task.Result();
        } catch (const TaskCanceled&) {
            cancellation = std::current_exception();
        } catch (...) {
            return std::current_exception();
        }
    }
    return cancellation;
}

/// A task that ends with `task` however that ends, and passes a cancellation on to it.
Task<> Settled(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        co_return;
    }
}

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    struct CancelTheRest {
        const std::vector<Task<>>& Tasks;

        ~CancelTheRest() { std::ranges::for_each(Tasks, &Task<>::Cancel); }
    } const whenUnwound{tasks};

    for (const Task<>& task : tasks) {
        co_await Settled(task);
    }
    if (const auto failure = FirstFailureOf(tasks)) {
        std::rethrow_exception(failure);
    }
}

} // namespace Platform
