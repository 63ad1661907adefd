/*
 * Fills in variable markers by repeated passes, since one pass of ReplaceMarkup does not read the
 * values it inserts.
 */
#include "platform/narrative/text/StringSubstituter.h"

#include "platform/narrative/flow/Flowchart.h"
#include "platform/narrative/text/Markup.h"

namespace Platform {

std::string VariableKeyIn(std::string_view text) {
    // The first closing brace must be the last character, so "{$a}{$b}" is no key. "{$a}" has size
    // 4 and yields one character from index 2.
    const bool isMarker = text.starts_with("{$") && text.find('}') == text.size() - 1;
    return isMarker ? std::string(text.substr(2, text.size() - 3)) : std::string();
}

std::string StringSubstituter::Substitute(std::string text, std::span<const Handle<const Flowchart>> flowcharts) const {
    const auto lookUp = [&](std::string_view key) -> std::optional<std::string> {
        for (const auto& flowchart : flowcharts) {
            if (const auto variable = flowchart->FindVariable(key)) {
                return variable->ToString();
            }
        }
        return std::nullopt;
    };
    // The limit also ends the passes for a variable whose value holds its own marker.
    for (int level = 0; level < _nestingLimit; ++level) {
        text = ReplaceMarkup(text, "{$", '}', lookUp);
    }
    return text;
}

} // namespace Platform
