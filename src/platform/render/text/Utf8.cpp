/*
 * Converts between UTF-8 bytes and code points. Decoding takes one code point at a time off the
 * front of the text, and malformed input becomes replacement characters instead of an error.
 */
#include "platform/render/text/Utf8.h"

#include <array>
#include <bit>

namespace Platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: 0xE2 is 1110 0010, so three bytes. One such
    // bit alone marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t codePoint = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The offending byte stays in the text and is read as the next lead, so a cut-off
            // sequence does not swallow the character after it.
            return Replacement;
        }
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> LeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < LeastOfLength[length] || codePoint > 0x10FFFF || isSurrogate ? Replacement : codePoint;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr std::array<char32_t, 4> LeadMarks{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // 0x20AC passes two of the three tests, so the lead is 0xE0 | 0x2 = 0xE2, and 0x82 and
        // 0xAC follow.
        int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
        text += static_cast<char>(LeadMarks[following] | codePoint >> (6 * following));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
        }
    }
    return text;
}

} // namespace Platform
