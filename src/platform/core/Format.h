#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// One value for a placeholder: a text, a number, anything with `ToString()`, or nothing.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(std::nullopt_t) {}
    FormatArgument(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(float number) : _value(number) {}
    FormatArgument(double number) : _value(number) {}

    template <std::integral T>
    FormatArgument(T number) {
        if constexpr (std::same_as<T, bool>) {
            _value = std::string(number ? "True" : "False");
        } else {
            _value = static_cast<std::int64_t>(number);
        }
    }

    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : FormatArgument()) {}

    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArgument(const T& value) : _value(std::string(value.ToString())) {}

    /// Numbers take "N2", "F1", "D3", "X2", "P0" or a picture such as "00" or "0.##"; other values ignore `style`.
    std::string Print(std::string_view style = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double> _value;
};

/// Fills "{0}", "{1:N2}" and "{2,5}"; doubled braces stand for themselves and an absent value is empty. A malformed
/// pattern or a missing argument throws `FormatError`.
std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatWith(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

} // namespace Platform
