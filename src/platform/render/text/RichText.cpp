/*
 * Turns tagged text into a flat list of styled characters in one pass from front to back. The
 * parser takes either a tag it understands, which changes its state or adds a character, or a run
 * of text up to the next angle bracket, whose characters get a copy of the current state. Bold and
 * italic are counters while tints and scales are stacks, so tags of different kinds may overlap
 * without closing in order.
 */
#include "platform/render/text/RichText.h"

#include "platform/core/Text.h"
#include "platform/render/text/Utf8.h"

namespace Platform {
namespace {

constexpr char32_t ObjectMark = 0xFFFC;

std::string_view Unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

// Without a value nothing opens and the result is false, which leaves the tag in the text.
template <class T>
bool Open(std::vector<T>& open, std::optional<T> value) {
    if (value) {
        open.push_back(*value);
    }
    return value.has_value();
}

// True even with nothing open, so a stray closing tag vanishes instead of being shown.
template <class T>
bool Close(std::vector<T>& open) {
    if (!open.empty()) {
        open.pop_back();
    }
    return true;
}

class RichTextParser {
public:
    explicit RichTextParser(float fontSize) : _fontSize(fontSize) {}

    std::vector<StyledCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (tagEnd != std::string_view::npos && ApplyTag(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
                continue;
            }
            // Searching from 1 steps past a bracket that began no tag, so each round consumes
            // something: `2 < 3` gives the runs `2 ` and `< 3`.
            const std::string_view run = text.substr(0, text.find('<', 1));
            for (const char32_t codePoint : DecodeUtf8(run)) {
                Add(codePoint);
            }
            text.remove_prefix(run.size());
        }
        return std::move(_characters);
    }

private:
    void Add(char32_t codePoint, std::optional<int> spriteIndex = {}) {
        _characters.push_back({.CodePoint = codePoint,
                               .Tint = _tints.empty() ? std::nullopt : std::optional(_tints.back()),
                               .Scale = _scales.empty() ? 1 : _scales.back(),
                               .Bold = _bold > 0,
                               .Italic = _italic > 0,
                               .SpriteIndex = spriteIndex});
    }

    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        return equals == std::string_view::npos ? ApplyBareTag(name)
                                                : ApplyValueTag(name, Unquoted(tag.substr(equals + 1)));
    }

    bool ApplyBareTag(const std::string& name) {
        if (name == "b" || name == "i") {
            ++(name == "b" ? _bold : _italic);
        } else if (name == "/b" || name == "/i") {
            // Stopping at 0 keeps a stray closing tag from cancelling the next opening one.
            int& depth = name == "/b" ? _bold : _italic;
            depth = std::max(depth - 1, 0);
        } else if (name == "br") {
            Add(U'\n');
        } else {
            return (name == "/color" && Close(_tints)) || (name == "/size" && Close(_scales));
        }
        return true;
    }

    bool ApplyValueTag(const std::string& name, std::string_view value) {
        if (name == "sprite") {
            const std::optional<int> index = TryParse<int>(value);
            if (index) {
                Add(ObjectMark, index);
            }
            return index.has_value();
        }
        return (name == "color" && Open(_tints, Color::TryParse(value))) ||
               (name == "size" && Open(_scales, ScaleOf(value)));
    }

    // A scale replaces the one around it rather than multiplying it. With a font size of 40, both
    // `60` and `150%` give 1.5; zero, negative or unreadable sizes give none, so the tag stays
    // text.
    std::optional<float> ScaleOf(std::string_view size) const {
        const bool isPercentage = size.ends_with('%');
        const std::optional<float> number = TryParse<float>(size.substr(0, size.size() - (isPercentage ? 1 : 0)));
        if (!number || *number <= 0) {
            return std::nullopt;
        }
        return *number / (isPercentage ? 100 : _fontSize);
    }

    float _fontSize;
    int _bold = 0;
    int _italic = 0;
    std::vector<Color> _tints;
    std::vector<float> _scales;
    std::vector<StyledCharacter> _characters;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize) {
    return RichTextParser(fontSize).Parse(text);
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        characters.push_back({.CodePoint = codePoint});
    }
    return characters;
}

std::string StripRichTags(std::string_view text) {
    std::u32string codePoints;
    // The 1 only affects scales, which are dropped here; line breaks from tags stay as newlines.
    for (const StyledCharacter& character : ParseRichText(text, 1)) {
        if (!character.SpriteIndex) {
            codePoints += character.CodePoint;
        }
    }
    return EncodeUtf8(codePoints);
}

} // namespace Platform
