/*
 * Turns the scalar kinds and points in time into JSON and back. Reading a scalar goes mostly
 * through its spreadsheet text, so a number and a text that look alike give the same value, and a
 * `JsonError` reports what cannot be read. Times are written in UTC, and reading takes off the
 * offset to get there.
 */
#include "platform/json/JsonConvert.h"

#include "platform/core/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

namespace Platform {
namespace {

using namespace std::chrono;

template <class T>
std::optional<T> TryRead(const Json& json) {
    if constexpr (std::same_as<T, std::string>) {
        return TextOf(json);
    } else if constexpr (std::same_as<T, bool>) {
        // Numbers are compared, not parsed, so 2 and 0.5 read as true.
        return json.is_number() ? json != 0 : TryParse<bool>(TextOf(json));
    } else if (std::integral<T> && json.is_number_float()) {
        // Rounds in the text, 2.5 to "2" and 3.5 to "4"; casting a double that `T` cannot hold
        // would be undefined.
        return TryParse<T>(fmt::format("{:.0f}", json.get<double>()));
    } else {
        return TryParse<T>(TextOf(json));
    }
}

template <class T>
constexpr std::string_view Expected = std::same_as<T, std::string> ? "a text"
                                      : std::same_as<T, bool>      ? "true or false"
                                      : std::integral<T>           ? "a whole number"
                                                                   : "a number";

} // namespace

template <JsonScalar T>
Json JsonConverter<T>::WriteJson(const T& value) {
    if constexpr (std::same_as<T, float>) {
        // Through its shortest text, or 0.1f would be written as 0.10000000149011612.
        return std::isfinite(value) ? Parse<double>(fmt::format("{}", value)) : value;
    } else {
        return value;
    }
}

template <JsonScalar T>
T JsonConverter<T>::ReadJson(const Json& json) {
    // Null is refused up front, since `TextOf` gives "" for it and a string would read it as an
    // empty text.
    if (const auto value = json.is_null() || json.is_structured() ? std::nullopt : TryRead<T>(json)) {
        return *value;
    }
    throw JsonError(fmt::format("The JSON {} cannot be read as {}", json.type_name(), Expected<T>));
}

// The bodies are in this source file alone, so each type that `JsonScalar` admits needs its line
// here, or its users fail to link.
template struct JsonConverter<bool>;
template struct JsonConverter<int>;
template struct JsonConverter<std::int64_t>;
template struct JsonConverter<float>;
template struct JsonConverter<double>;
template struct JsonConverter<std::string>;

std::string WriteIsoTime(sys_time<microseconds> time) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));
    std::string fraction = fmt::format(".{:06}", clock.subseconds().count());
    // Cuts trailing zeros: ".250000" becomes ".25". In ".000000" nothing else is found, `npos` + 1
    // wraps to 0 and the whole fraction goes, point included.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), fraction);
}

sys_time<microseconds> ParseIsoTime(std::string_view text) {
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction, OffsetSign, OffsetHours, OffsetMinutes };
    static const std::regex form(
        R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,9}))?(?:Z|([+-])(\d\d):(\d\d))?)");

    std::match_results<std::string_view::const_iterator> match;
    const bool matches = std::regex_match(text.begin(), text.end(), match, form);
    // A group without a match gives 0, so a missing offset means UTC.
    const auto number = [&](Group group) { return TryParse<int>(match.str(group)).value_or(0); };
    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    // The pattern lets 2024-02-30 through; `ok()` refuses it.
    if (!matches || !date.ok()) {
        throw JsonError(fmt::format("\"{}\" is not a date and time", text));
    }
    // Pads or cuts to six digits: "25" is 250000 microseconds, "123456789" is 123456.
    const microseconds fraction(Parse<int>(fmt::format("{:0<6.6}", match.str(Fraction))));
    const minutes offset = hours(number(OffsetHours)) + minutes(number(OffsetMinutes));
    const auto local = sys_days(date) + hours(number(Hour)) + minutes(number(Minute)) + seconds(number(Second));
    // A positive offset is taken off: 20:30+02:00 is 18:30 UTC.
    return local + fraction - (match.str(OffsetSign) == "-" ? -offset : offset);
}

} // namespace Platform
