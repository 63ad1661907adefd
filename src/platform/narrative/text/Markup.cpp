/*
 * Walks a text once from left to right, so markers inside a replacement are not read in the same
 * call.
 */
#include "platform/narrative/text/Markup.h"

namespace Platform {

std::string ReplaceMarkup(std::string_view text, std::string_view open, char close,
                          const std::function<std::optional<std::string>(std::string_view)>& replace) {
    std::string result;
    while (true) {
        const std::size_t start = text.find(open);
        // A search from npos finds nothing, so the one test below covers both a missing opening
        // and a missing close.
        const std::size_t end = text.find(close, start);
        if (end == std::string_view::npos) {
            return result.append(text);
        }
        const std::string_view inside = text.substr(start + open.size(), end - start - open.size());
        result += text.substr(0, start);
        result += replace(inside).value_or(std::string(text.substr(start, end - start + 1)));
        text.remove_prefix(end + 1);
    }
}

} // namespace Platform
