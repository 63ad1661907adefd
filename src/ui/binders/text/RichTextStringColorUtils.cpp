/*
 * Wraps text in a colour tag, taking the colour as hex text or as an engine colour that is first
 * turned into text.
 */
#include "ui/binders/text/RichTextStringColorUtils.h"

#include "platform/core/Format.h"

namespace Duskmere {

std::string RichTextStringColorUtils::AddHexColor(std::string_view text, std::string_view hex) {
    // The order changes here: {0} is the colour and {1} the text.
    return Format("<color={0}>{1}</color>", hex, text);
}

std::string RichTextStringColorUtils::AddColor(std::string_view text, Color color) {
    return AddHexColor(text, ColorHexFromEngineColor(color));
}

std::string RichTextStringColorUtils::ColorHexFromEngineColor(Color color) {
    return color.ToString();
}

} // namespace Duskmere
