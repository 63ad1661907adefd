#pragma once

#include "platform/core/Handle.h"

namespace Platform {

class Flowchart;

/// The key, when the whole text is "{$key}"; otherwise empty.
std::string VariableKeyIn(std::string_view text);

/// Replaces each "{$key}" with the value of the first flowchart that has that variable. An unknown key stays as it is.
class StringSubstituter {
public:
    /// A value may hold markers of its own, down to `nestingLimit` levels.
    explicit StringSubstituter(int nestingLimit = 5) : _nestingLimit(nestingLimit) {}

    std::string Substitute(std::string text, std::span<const Handle<const Flowchart>> flowcharts) const;

private:
    int _nestingLimit;
};

} // namespace Platform
