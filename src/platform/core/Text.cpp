/*
 * Splits, joins, trims, replaces, changes case and reads values, none of it dependent on the
 * locale. `Parse` is `TryParse` with an exception for a refusal, and `TryParse` trims the text
 * before choosing the bool or the number reader. The readers accept a text only as a whole. `Trim`
 * returns a view into its argument, so the caller's text must outlive it; the other text functions
 * return new strings.
 */
#include "platform/core/Text.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Platform {
namespace {

// Bytes outside A to Z pass through unchanged, so UTF-8 sequences stay intact.
char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    return EqualsIgnoringCase(text, "false") ? std::optional(false) : std::nullopt;
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    // `from_chars` refuses a leading plus, so one is dropped. "+-5" keeps its plus and is
    // therefore refused, where dropping it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Reading must reach the end, so "12px" is refused, as are empty text and numbers out of
    // range. The finite check matters for floating types, where `from_chars` accepts "inf" and
    // "nan".
    if (error != std::errc{} || end != last || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The view shrinks past each separator, so `end` counts from the start of what is left. "a,,b"
    // gives "a", "" and "b".
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator, which is empty for a text such as "a,".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(Blanks);
    // Without this, `substr` would throw for a text that is empty or all blanks.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text is found at position 0 every time and removes nothing, so the loop would never
    // end.
    if (from.empty()) {
        throw ArgumentError("The text to replace is empty");
    }
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // The search goes on after the match and never looks at inserted text: replacing "aa" by
        // "b" in "aaa" gives "ba".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    // Both sides are lowered letter by letter during the comparison, without making new strings.
    return std::ranges::equal(left, right, {}, LowerLetter, LowerLetter);
}

bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        return TryParseBool(Trim(text));
    } else {
        return TryParseNumber<T>(Trim(text));
    }
}

template <class T>
T Parse(std::string_view text) {
    if (const auto value = TryParse<T>(text)) {
        return *value;
    }
    const char* expected = std::is_same_v<T, bool> ? "true or false"
                           : std::is_integral_v<T> ? "a whole number"
                                                   : "a number";
    // Quotes the text as it was given, blanks included.
    throw FormatError(fmt::format("'{}' is not {}", text, expected));
}

// The template bodies are visible only here, so a type that callers use must be instantiated
// below; otherwise it compiles but does not link.
template std::optional<bool> TryParse(std::string_view);
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template bool Parse(std::string_view);
template int Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

} // namespace Platform
