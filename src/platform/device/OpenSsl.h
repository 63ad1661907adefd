#pragma once

#include "platform/core/Errors.h"

#include <memory>

/// What the platform's callers of OpenSSL share.
namespace Platform::OpenSsl {

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
    return {object, free};
}

/// For calls that fail only when the library itself is in trouble.
inline void Check(bool succeeded) {
    if (!succeeded) {
        throw Error("The cryptography library failed");
    }
}

} // namespace Platform::OpenSsl
