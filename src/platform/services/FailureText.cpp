/*
 * Turns a captured exception into text with its type name in front, or an empty string when there
 * is none.
 */
#include "platform/services/FailureText.h"

#include "platform/core/Errors.h"
#include "platform/reflection/TypeKey.h"

namespace Platform {

std::string FullTextOf(const std::exception_ptr& failure) {
    if (!failure) {
        return "";
    }
    try {
        // Rethrowing gives access to the exception's type and message.
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        // For a polymorphic reference typeid yields the type actually thrown, not std::exception.
        return ShortNameOf(typeid(exception)) + ": " + exception.what();
    } catch (...) {
        return MessageOf(failure);
    }
}

} // namespace Platform
