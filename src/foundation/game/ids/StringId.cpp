/*
 * Builds ids from names, converts them to and from JSON, and checks which class an id was made as.
 * The constructor computes the hash once, and comparisons then use it in place of the name. `Is`
 * and `As` both end in the walk up the `Base` links in `DerivesFrom`.
 */
#include "foundation/game/ids/StringId.h"

#include <bit>
#include <ostream>

namespace Duskmere {
namespace {

/// Takes one UTF-8 sequence off the front. A byte that starts none stands for itself.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The count of leading one bits is the sequence's length. 0xC3 has two, so C3 A9 gives 0x03
    // shifted by 6, joined with 0x29, which is 0xE9. ASCII has none and a stray continuation byte
    // has one, so both are taken as single bytes.
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return lead;
    }
    char32_t codePoint = lead & (0x7F >> length);
    for (const char continuation : text.substr(1, length - 1)) {
        codePoint = codePoint << 6 | (continuation & 0x3F);
    }
    text.remove_prefix(length);
    return codePoint;
}

/// Two running hashes take the name's UTF-16 units in turn, up to the first zero.
int HashOf(std::string_view name) {
    std::array<std::uint32_t, 2> hashes{5381, 5381};
    std::size_t position = 0;
    const auto mix = [&](std::uint32_t unit) {
        std::uint32_t& hash = hashes[position++ % 2];
        hash = hash * 33 ^ unit;
    };
    while (!name.empty() && name.front() != '\0') {
        if (const char32_t codePoint = TakeCodePoint(name); codePoint < 0x10000) {
            mix(codePoint);
        } else {
            // A code point past 0xFFFF counts as two units, its surrogate pair: 0x1F600 gives
            // 0xD83D, then 0xDE00.
            mix(0xD800 + ((codePoint - 0x10000) >> 10));
            mix(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941u);
}

} // namespace

// `_name` is declared before `_hash` and so is filled first; hashing the parameter instead would
// read a moved-from string.
StringId::StringId(std::string name) : _name(std::move(name)), _hash(HashOf(_name)), _hasName(true) {}

Json StringId::ToJson() const {
    Json json = {{"Name", _hasName ? Json(_name) : Json()}};
    if (_storyTypeName) {
        json["StoryType"]["Name"] = *_storyTypeName;
    }
    return json;
}

StringId StringId::FromJson(const Json& json) {
    if (!json.is_object()) {
        return StringId(Platform::FromJson<std::string>(json));
    }
    const auto name = Platform::FromJson<std::optional<std::string>>(MemberOf(json, "Name"));
    return name ? StringId(*name) : StringId();
}

bool StringId::DerivesFrom(const IdClass& idClass) const {
    // Classes are told apart by the address of their `Class` object. A `TimeOfDay` starts at its
    // own, steps to that of `StringId`, and then reaches null, which means no match.
    const IdClass* ancestor = _class;
    while (ancestor && ancestor != &idClass) {
        ancestor = ancestor->Base;
    }
    return ancestor != nullptr;
}

void StringId::RequireClass(const IdClass& idClass) const {
    if (!DerivesFrom(idClass)) {
        throw InvalidCastError(fmt::format("The id \"{}\" is of another class", _name));
    }
}

std::ostream& operator<<(std::ostream& stream, const StringId& id) {
    return stream << id.Name();
}

} // namespace Duskmere
