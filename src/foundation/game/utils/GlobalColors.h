#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"

namespace Duskmere {

/// The colours of story text where a character has none of their own.
namespace GlobalColors::Narrative {
inline constexpr Color NameColor = Color::White();
inline constexpr Color NameBackgroundColor{1, 52 / 255.f, 82 / 255.f, 1};
inline constexpr Color TextColor = Color::Black();
inline constexpr Color TextBoxColor = Color::White().WithAlpha(155 / 255.f);
} // namespace GlobalColors::Narrative

} // namespace Duskmere
