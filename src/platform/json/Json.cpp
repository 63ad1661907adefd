/*
 * Wraps JSON parsing, writing and lookup. `ParseJson` turns the library's parse and range errors
 * into `JsonError`, and the accessors that return references check the value's kind first and
 * throw the same type. `FindMember` and `TryParseJson` report absence or failure by an empty
 * result instead.
 */
#include "platform/json/Json.h"

#include <fmt/format.h>

namespace Platform {
namespace {

// Copying and writing recurse, so a deeper value could exhaust the stack.
constexpr int MaxDepth = 128;

// Called by the parser as it goes, so deep text is refused before the whole value is built.
// Returning true keeps what was parsed.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > MaxDepth) {
        throw JsonError("The JSON text is nested too deeply");
    }
    return true;
}

const Json& Expect(const Json& value, Json::value_t kind) {
    if (value.type() != kind) {
        throw JsonError(fmt::format("Expected a JSON {} but found {}", Json(kind).type_name(), value.type_name()));
    }
    return value;
}

} // namespace

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text, RefuseDeepNesting);
    } catch (const Json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw JsonError(fmt::format("The text is not valid JSON (line {}, byte {})", line, error.byte));
    } catch (const Json::out_of_range&) {
        throw JsonError("The JSON text holds a number that is out of range");
    }
}

std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return std::make_optional(ParseJson(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string WriteJson(const Json& value) {
    // Writes on one line, and replaces invalid UTF-8 where the default would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& object, std::string_view name) {
    // On a value that is not an object `find` gives the end, so the member counts as absent.
    const auto member = object.find(name);
    return member == object.end() ? nullptr : &*member;
}

const Json& MemberOf(const Json& object, std::string_view name) {
    if (const Json* member = FindMember(AsObject(object), name)) {
        return *member;
    }
    throw JsonError(fmt::format("The JSON object has no member \"{}\"", name));
}

const Json& ElementOf(const Json& array, std::size_t index) {
    if (index >= AsArray(array).size()) {
        throw JsonError(fmt::format("The JSON array has no element {}", index));
    }
    return array[index];
}

const Json& AsArray(const Json& value) {
    return Expect(value, Json::value_t::array);
}

const Json& AsObject(const Json& value) {
    return Expect(value, Json::value_t::object);
}

// Strings come without quotes and null as empty text; integers, arrays and objects are written as
// JSON.
std::string TextOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "";
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
    case Json::value_t::number_float: return fmt::format("{}", value.get<double>());
    default: return WriteJson(value);
    }
}

} // namespace Platform
