/*
 * Reads insets from comma-separated text, repeating a shorter list until all four sides have a
 * value.
 */
#include "platform/core/Rect.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace Platform {

Insets Insets::Parse(std::string_view text) {
    const std::vector<std::string> sides = Split(text, ',');
    // `Split` gives at least one piece, so the divisor is never zero.
    if (4 % sides.size() != 0) {
        throw FormatError("Expected one, two or four numbers: " + std::string(text));
    }
    // For "8,4" index 2 wraps to 0: left and right are 8, top and bottom 4.
    const auto side = [&](std::size_t index) { return Platform::Parse<float>(sides[index % sides.size()]); };
    return {side(0), side(1), side(2), side(3)};
}

} // namespace Platform
