#pragma once

#include "platform/reflection/Describe.h"

#include <string>

namespace Platform {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void Describe(TypeBuilder<TextAlignment>& type);

/// Everything but the text and its box that decides where glyphs go.
struct TextFormat {
    std::string Font = "Inter";
    /// 400 is regular, 700 bold.
    int Weight = 400;
    bool Italic = false;
    float Size = 40;
    /// Above 0, text that does not fit its box shrinks, down to this size.
    float MinSize = 0;
    /// From one baseline to the next, times the size.
    float LineHeight = 1.25F;
    /// Added between letters, times the size.
    float LetterSpacing = 0;
    TextAlignment Alignment = TextAlignment::TopLeft;
    bool Wrap = true;
    /// Whether tags are read or shown.
    bool Rich = true;
    /// Cuts what still does not fit and ends it with an ellipsis, instead of letting it overflow.
    bool Ellipsis = false;

    bool operator==(const TextFormat&) const = default;
};

} // namespace Platform
