#pragma once

#include "platform/core/Errors.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A JSON value whose objects keep their members in order, and which tells 5 from 5.0.
/// Beware of braces: `Json value{other}` is an array around `other`.
using Json = nlohmann::ordered_json;

/// A text is not JSON, or a value does not have the form that its reader needs.
class JsonError : public FormatError {
public:
    using FormatError::FormatError;
};

/// Throws `JsonError`, whose message gives the position but never quotes the text, since that may hold a secret.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);

/// The compact text. Bytes that are not UTF-8 become replacement characters.
std::string WriteJson(const Json& value);

/// Null when the member is missing or `object` is no object.
const Json* FindMember(const Json& object, std::string_view name);

// Checked access: each throws `JsonError` where the value is of another kind or the part is missing.
const Json& MemberOf(const Json& object, std::string_view name);
const Json& ElementOf(const Json& array, std::size_t index);
const Json& AsArray(const Json& value);
const Json& AsObject(const Json& value);

/// The value as a spreadsheet cell would show it: a text without quotes, 5.0 as "5", true as "True", null as "".
std::string TextOf(const Json& value);

} // namespace Platform
