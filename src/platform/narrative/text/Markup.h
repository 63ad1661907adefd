#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// Replaces each stretch from `open` to `close` with what `replace` makes of its inside; absent leaves it as it is.
std::string ReplaceMarkup(std::string_view text, std::string_view open, char close,
                          const std::function<std::optional<std::string>(std::string_view)>& replace);

} // namespace Platform
