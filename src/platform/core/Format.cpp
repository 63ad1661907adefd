/*
 * Fills the numbered placeholders of a pattern with arguments printed in a given style.
 * `FormatWith` scans the pattern and hands the text between two braces to `Fill`, which splits it
 * into index, width and style. The argument then prints itself, and a number with a style goes on
 * to a letter style or a picture. Nearly all of these end in `LayOut`, which rounds, pads, groups
 * and trims the digits as its `NumberLayout` says.
 */
#include "platform/core/Format.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// Limits both the precision of a letter style and the width of a placeholder.
constexpr int MostDigits = 99;

struct NumberLayout {
    int LeastWholeDigits = 1;
    int LeastDecimals = 0;
    int MostDecimals = 0;
    bool IsGrouped = false;
};

/// The digits of a magnitude, with halves rounded away from zero as a player expects.
std::string DigitsOf(double number, int decimals) {
    // Scaling first lets `std::round` settle the halves: 0.125 with two decimals becomes 12.5,
    // then 13, then 0.13.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(number) * scale) / scale;
    // A huge number can overflow when scaled; it is then printed from its unscaled magnitude.
    return fmt::format("{:.{}f}", std::isfinite(rounded) ? rounded : std::abs(number), decimals);
}

std::string DigitsOf(std::int64_t number, int decimals) {
    // Negating as unsigned also works for the lowest 64-bit value, whose magnitude does not fit
    // the signed type.
    const auto magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    return fmt::format("{}.{}", magnitude, std::string(decimals, '0'));
}

template <class Number>
std::string LayOut(Number number, NumberLayout layout) {
    const std::vector<std::string> parts = Split(DigitsOf(number, layout.MostDecimals), '.');
    // A lone zero is dropped here and comes back only through the padding below, so 0.5 prints as
    // ".5" with the picture "#.##" but as "0.5" with "0.##".
    std::string whole = parts[0] == "0" ? "" : parts[0];
    std::string decimals = parts.size() > 1 ? parts[1] : "";
    // The sign is judged on the rounded digits, so -0.001 with two decimals prints as "0.00"
    // without a minus.
    const bool isNegative = number < 0 && (whole + decimals).find_first_not_of('0') != std::string::npos;

    whole = fmt::format("{:0>{}}", whole, layout.LeastWholeDigits);
    // Works from the right so that a new comma does not shift the places still to come: 1234567
    // becomes "1234,567", then "1,234,567". Three digits get no comma, as the position must be
    // above 0.
    for (auto at = std::ssize(whole) - 3; layout.IsGrouped && at > 0; at -= 3) {
        whole.insert(at, ",");
    }
    // Only optional decimals are trimmed: with "0.0#", 1.50 becomes "1.5" but 1.00 stays "1.0".
    while (std::ssize(decimals) > layout.LeastDecimals && decimals.ends_with('0')) {
        decimals.pop_back();
    }
    return (isNegative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

template <class Number>
std::string PrintByPicture(Number number, std::string_view picture) {
    const auto first = picture.find_first_of("0#");
    if (first == std::string_view::npos) {
        return std::string(picture);
    }
    const auto end = picture.find_last_of("0#") + 1;
    const std::vector<std::string> parts = Split(picture.substr(first, end - first), '.');
    const std::string decimals = parts.size() > 1 ? parts[1] : "";
    // Each '0' demands a digit, while '#' only allows one: "#,##0.0#" asks for one whole digit,
    // one to two decimals and grouping.
    const NumberLayout layout{.LeastWholeDigits = static_cast<int>(std::ranges::count(parts[0], '0')),
                              .LeastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                              .MostDecimals = static_cast<int>(decimals.size()),
                              .IsGrouped = parts[0].find(',') != std::string::npos};
    const bool isPercentage = picture.find('%') != std::string_view::npos;
    const std::string digits =
        isPercentage ? LayOut(static_cast<double>(number) * 100, layout) : LayOut(number, layout);
    // Text around the digits is copied as it stands, including the percent sign: 0.25 with "0%"
    // gives "25%".
    return fmt::format("{}{}{}", picture.substr(0, first), digits, picture.substr(end));
}

// The style must not be empty; `Print` handles that case before calling.
template <class Number>
std::string PrintNumber(Number number, std::string_view style) {
    const std::optional<int> precision = TryParse<int>(style.substr(1));
    // A letter is a character whose two cases differ. Anything else, or a letter followed by
    // something other than 0 to 99, is treated as a picture.
    const bool isLetterStyle = ToLower(style.substr(0, 1)) != ToUpper(style.substr(0, 1)) &&
                               (style.size() == 1 || (precision >= 0 && precision <= MostDigits));
    if (!isLetterStyle) {
        return PrintByPicture(number, style);
    }
    const int decimals = precision.value_or(2);
    switch (ToUpper(style).front()) {
    case 'N': return LayOut(number, {1, decimals, decimals, true});
    case 'F': return LayOut(number, {1, decimals, decimals, false});
    case 'P': return LayOut(static_cast<double>(number) * 100, {1, decimals, decimals, true}) + " %";
    // Does not use the default of two above: "D" alone asks for one digit, and "D3" prints 7 as
    // "007".
    case 'D': return LayOut(number, {.LeastWholeDigits = std::max(1, precision.value_or(1))});
    case 'X':
        if constexpr (std::is_integral_v<Number>) {
            const std::string digits = fmt::format("{:0{}x}", number, precision.value_or(1));
            return style.front() == 'X' ? ToUpper(digits) : digits;
        }
        break;
    default: break;
    }
    throw FormatError(fmt::format("'{}' is not a number format", style));
}

[[noreturn]] void Refuse(std::string_view pattern, std::string_view fault) {
    throw FormatError(fmt::format("The format '{}' {}", pattern, fault));
}

/// `placeholder` is what stands between the braces.
std::string Fill(std::string_view pattern, std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // Only the part before the colon is split at commas, so a picture such as "#,##0" keeps its
    // own. In "1,-8:N2" the index is 1, the width -8 and the style "N2".
    const auto colon = std::min(placeholder.find(':'), placeholder.size());
    const std::vector<std::string> head = Split(placeholder.substr(0, colon), ',');
    const std::optional<int> index = TryParse<int>(head[0]);
    const std::optional<int> width = head.size() > 1 ? TryParse<int>(head[1]) : 0;
    if (!index || !width || head.size() > 2 || *width < -MostDigits || *width > MostDigits) {
        Refuse(pattern, "has a malformed placeholder");
    }
    if (*index < 0 || *index >= std::ssize(arguments)) {
        Refuse(pattern, "names an argument that was not given");
    }
    const std::string text = arguments[*index].Print(placeholder.substr(std::min(colon + 1, placeholder.size())));
    // A negative width aligns to the left, a positive one to the right; longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatArgument::Print(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else {
                return style.empty() ? fmt::format("{}", value) : PrintNumber(value, style);
            }
        },
        _value);
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = pattern[at];
        if (next != '{' && next != '}') {
            result += next;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == next) {
            // Doubled braces are tested before placeholders, so "{{0}}" yields the text "{0}" and
            // uses no argument.
            result += pattern[++at];
        } else if (const auto close = pattern.find('}', at); next == '{' && close != std::string_view::npos) {
            result += Fill(pattern, pattern.substr(at + 1, close - at - 1), arguments);
            // Continues after the closing brace, so braces inside an argument's text are not read
            // as placeholders.
            at = close;
        } else {
            Refuse(pattern, "has an unmatched brace");
        }
    }
    return result;
}

} // namespace Platform
