#pragma once

#include "platform/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// One code point of a text, with what the tags around it ask for.
struct StyledCharacter {
    char32_t CodePoint = 0;
    std::optional<Color> Tint;
    /// Times the text's font size.
    float Scale = 1;
    bool Bold = false;
    bool Italic = false;
    /// Set for a `<sprite=N>` tag, which counts as one code point.
    std::optional<int> SpriteIndex;
};

/// Reads `<b>`, `<i>`, `<color=#F00>`, `<size=60>` or `<size=150%>` with their closing tags, `<sprite=N>` and `<br>`.
/// Anything else in angle brackets is text. `fontSize` is what absolute sizes are compared with.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

/// The text as a player reads it, without its tags.
std::string StripRichTags(std::string_view text);

} // namespace Platform
