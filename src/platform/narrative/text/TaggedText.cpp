/*
 * Splits a tagged line into rich text and a list of breaks. Parse offers each tag to ReadBreak
 * first and then to StyleTag, and a tag that neither knows stays as written. A break leaves a mark
 * in the text, and its position is worked out after the styles are in place, so that style tags do
 * not count.
 */
#include "platform/narrative/text/TaggedText.h"

#include "platform/core/Text.h"
#include "platform/narrative/text/Markup.h"
#include "platform/render/text/RichText.h"

namespace Platform {

namespace {

constexpr float DefaultWaitSeconds = 1;

std::optional<std::string> StyleTag(std::string_view tag) {
    const std::string name = Split(tag.starts_with('/') ? tag.substr(1) : tag, '=').front();
    if (name == "b" || name == "i" || name == "color" || name == "size") {
        return "<" + std::string(tag) + ">";
    }
    return std::nullopt;
}

std::optional<TaggedText::Break> ReadBreak(std::string_view tag) {
    if (tag == "wi") {
        return TaggedText::Break{.WaitsForInput = true};
    }
    if (tag == "w" || tag.starts_with("w=")) {
        // For "w" the split gives "w" itself, which is no number, so the wait is one second;
        // "w=0.5" gives 0.5.
        return TaggedText::Break{.Seconds = TryParse<float>(Split(tag, '=').back()).value_or(DefaultWaitSeconds)};
    }
    return std::nullopt;
}

} // namespace

TaggedText TaggedText::Parse(std::string_view text) {
    constexpr char BreakMark = '\x1F';
    TaggedText line;
    const std::string marked = ReplaceMarkup(text, "{", '}', [&](std::string_view tag) {
        const auto found = ReadBreak(tag);
        if (found) {
            line.Breaks.push_back(*found);
        }
        return found ? std::string{BreakMark} : StyleTag(tag);
    });
    const std::vector<std::string> stretches = Split(marked, BreakMark);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        line.RichText += stretches[i];
        if (i < line.Breaks.size()) {
            // "Go{w} {b}on{/b}{wi}" gives the positions 2 and 5.
            line.Breaks[i].Position = static_cast<int>(ParseRichText(line.RichText, 1).size());
        }
    }
    return line;
}

} // namespace Platform
