#include "platform/core/Errors.h"

namespace Platform {

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (const TaskCanceled&) {
        return "The task was cancelled";
    } catch (...) {
        return "Unknown failure";
    }
}

} // namespace Platform
