/*
 * Formats progress as "reached/total" without checking either number, and wraps text in the shared
 * progress colour through the rich text helper.
 */
#include "story/screens/ProgressText.h"

#include "platform/core/Format.h"
#include "ui/binders/text/RichTextStringColorUtils.h"

namespace Duskmere {

std::string ProgressText::Fraction(int reached, int total) {
    return Format("{0}/{1}", reached, total);
}

std::string ProgressText::Colored(const std::string& progress) {
    return RichTextStringColorUtils::AddHexColor(progress, ProgressColor);
}

} // namespace Duskmere
