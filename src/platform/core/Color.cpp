/*
 * Turns colour texts into four float channels and back. Hex texts and names share one path,
 * because a name is only looked up for its hex digits, which then go through the same parser.
 * Parsing reports a bad text as an empty result, and the throwing variant is built on top of that.
 */
#include "platform/core/Color.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Platform {
namespace {

// The digits stand without '#'. "clear" has four of them, since three would make it opaque.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "0FF"},      {"black", "000"},     {"blue", "00F"},      {"brown", "A52A2A"},  {"clear", "0000"},
    {"cyan", "0FF"},      {"fuchsia", "F0F"},   {"gray", "808080"},   {"green", "008000"},  {"grey", "808080"},
    {"lime", "0F0"},      {"magenta", "F0F"},   {"maroon", "800000"}, {"navy", "000080"},   {"olive", "808000"},
    {"orange", "FFA500"}, {"purple", "800080"}, {"red", "F00"},       {"silver", "C0C0C0"}, {"teal", "008080"},
    {"white", "FFF"},     {"yellow", "FF0"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) {
        return std::nullopt;
    }
    const std::size_t width = length <= 4 ? 1 : 2;
    // Opacity starts at 1 and stays so when the text has only three channels.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < length / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned level = 0;
        // Parsing must stop exactly at the channel's end, so "1G" is refused although its first
        // digit is valid.
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) {
            return std::nullopt;
        }
        // One digit spans 0 to 15, so "8" gives 8/15, the same level as "88" with 136/255.
        channels[i] = static_cast<float>(level) / (width == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

long ToByte(float channel) {
    return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255);
}

} // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    for (const auto& [name, digits] : NamedColors) {
        if (EqualsIgnoringCase(name, text)) {
            return ParseHex(digits);
        }
    }
    return std::nullopt;
}

Color Color::Parse(std::string_view text) {
    if (const auto color = TryParse(text)) {
        return *color;
    }
    throw FormatError(fmt::format("'{}' is not a colour", text));
}

// The amount is not clamped: beyond 0 to 1 the channels run past the two colours.
Color Color::Lerp(Color from, Color to, float amount) {
    return {std::lerp(from.R, to.R, amount), std::lerp(from.G, to.G, amount), std::lerp(from.B, to.B, amount),
            std::lerp(from.A, to.A, amount)};
}

std::string Color::ToString() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(R), ToByte(G), ToByte(B), ToByte(A));
}

} // namespace Platform
