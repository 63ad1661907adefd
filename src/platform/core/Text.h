#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Splits at every separator and keeps the empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Letter case is that of ASCII, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

bool IsNullOrEmpty(const std::optional<std::string>& text);

/// Reads the whole text, less blanks around it, without locale. `T` is `bool` ("true" or "false" in any case), `int`,
/// `std::int64_t`, `float` or `double`; a number that does not fit, or is not finite, is refused.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// As `TryParse`, but throws `FormatError`.
template <class T>
T Parse(std::string_view text);

} // namespace Platform
