#pragma once

#include "databinding/Namespaces.h"

#include <algorithm>

namespace Brindle::DataBinding {

/// The indices from `Min` to `Max`, both included.
struct IndexRange {
    int Min = -1;
    int Max = -1;

    static constexpr IndexRange Empty() { return {}; }

    bool Contains(int index) const { return index >= Min && index <= Max; }
    /// Nothing for the empty range.
    auto Indices() const { return Min < 0 ? std::views::iota(0, 0) : std::views::iota(Min, std::max(Min, Max + 1)); }
    bool operator==(const IndexRange&) const = default;
};

/// How many whole steps fit into a distance. Safe for any numbers: a step of no length, or a distance below zero, gives
/// 0.
inline int WholeSteps(float distance, float step) {
    constexpr float most = 1 << 30;
    return step > 0 && distance > 0 ? static_cast<int>(std::min(most, distance / step)) : 0;
}

} // namespace Brindle::DataBinding
