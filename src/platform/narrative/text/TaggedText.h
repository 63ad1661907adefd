#pragma once

#include <string>
#include <vector>

namespace Platform {

/// A line with its text tags read. `{b}`, `{i}`, `{color=#F00}` and `{size=150%}`, with their closing forms, style it;
/// `{w}` or `{w=0.5}` waits that many seconds, and `{wi}` for a tap. Anything else in braces is text.
struct TaggedText {
    struct Break {
        /// How many code points come before it.
        int Position = 0;
        float Seconds = 0;
        bool WaitsForInput = false;
    };

    std::string RichText;
    std::vector<Break> Breaks;

    static TaggedText Parse(std::string_view text);
};

} // namespace Platform
