#pragma once

#include "databinding/Namespaces.h"
#include "platform/core/Errors.h"

namespace Brindle::DataBinding {

/// Throws `ArgumentNullError` with that text for an argument that is not present.
inline void RequireArgument(bool isPresent, const char* text) {
    if (!isPresent) {
        throw ArgumentNullError(text);
    }
}

} // namespace Brindle::DataBinding
