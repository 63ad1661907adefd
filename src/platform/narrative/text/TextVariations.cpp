/*
 * Picks a bracketed form by how often the same whole text has been asked for, so all brackets in
 * it advance together.
 */
#include "platform/narrative/text/TextVariations.h"

#include "platform/core/Text.h"
#include "platform/narrative/text/Markup.h"

namespace Platform {

std::string TextVariations::SelectVariations(const std::string& text) {
    const std::size_t timesShown = _timesShown[text]++;
    return ReplaceMarkup(text, "[", ']', [&](std::string_view inside) -> std::optional<std::string> {
        const std::vector<std::string> forms = Split(inside, '|');
        if (forms.size() < 2) {
            return std::nullopt;
        }
        // With two forms, the counts 0, 1 and 2 pick the indexes 0, 1 and 1.
        return forms[std::min(timesShown, forms.size() - 1)];
    });
}

} // namespace Platform
