#pragma once

#include "platform/core/Color.h"
#include "ui/Namespaces.h"

#include <string>

namespace Duskmere {

/// Colour tags around a part of a label's text.
namespace RichTextStringColorUtils {

/// What counts and other figures stand out in.
inline constexpr char HighlightHex[] = "#FFBC4A";

std::string AddHexColor(std::string_view text, std::string_view hex);
std::string AddColor(std::string_view text, Color color);

/// "#RRGGBBAA".
std::string ColorHexFromEngineColor(Color color);

} // namespace RichTextStringColorUtils

} // namespace Duskmere
