/*
 * Inspects a captured exception by rethrowing it and seeing which handler takes it.
 */
#include "platform/core/Errors.h"

#include "platform/core/ReportedError.h"

namespace Platform {

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (const TaskCanceled&) {
        // Needs its own handler because `TaskCanceled` does not derive from `std::exception`.
        return "The task was cancelled";
    } catch (...) {
        return "Unknown failure";
    }
}

bool WasReported(const std::exception_ptr& failure) {
    // Rethrowing a null pointer is undefined, so it is answered beforehand.
    if (!failure) {
        return false;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const ReportedError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Platform
