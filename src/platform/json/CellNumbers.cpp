/*
 * Reads number and string cells through one text parser, and gives nothing for other kinds.
 */
#include "platform/json/CellNumbers.h"

#include "platform/core/Text.h"

namespace Platform {
namespace {

std::optional<std::string> NumberText(const Json& cell) {
    if (!cell.is_number() && !cell.is_string()) {
        return std::nullopt;
    }
    return TextOf(cell);
}

} // namespace

template <class T>
std::optional<T> ReadWholeNumber(const Json& cell) {
    const auto text = NumberText(cell);
    return text ? TryParse<T>(*text) : std::nullopt;
}

// The template's body is visible only in this file, so the types that callers may use are
// instantiated here.
template std::optional<int> ReadWholeNumber(const Json&);
template std::optional<std::int64_t> ReadWholeNumber(const Json&);

std::optional<float> ReadNumber(const Json& cell) {
    const auto text = NumberText(cell);
    return text ? TryParse<float>(*text) : std::nullopt;
}

} // namespace Platform
