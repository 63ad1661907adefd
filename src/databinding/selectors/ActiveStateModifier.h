#pragma once

#include "databinding/selectors/BitArraySlim.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Node.h"

namespace Brindle::DataBinding {

/// Collects nodes or components, holds a wanted state for each, and then switches only those that differ from it.
template <class Target>
class ActiveStateModifierOf {
public:
    /// Both throw `InvalidOperationError` after `Init`.
    void Add(const Handle<Target>& target);
    void AddRange(std::span<const Handle<Target>> targets);

    /// Throws `ArgumentOutOfRangeError` when nothing was added.
    void Init();

    /// A target that was not added is warned of.
    bool Get(const Handle<Target>& target) const;
    void Set(const Handle<Target>& target, bool value);
    void SetRange(std::span<const Handle<Target>> targets, bool value);
    void SetAll(bool value) { _states.value().SetAll(value); }

    void Apply() const;

private:
    const int* IndexOf(const Handle<Target>& target) const;

    std::optional<BitArraySlim> _states;
    OrderedMap<Handle<Target>, int> _dictionary;
};

using ActiveStateModifier = ActiveStateModifierOf<Node>;

extern template class ActiveStateModifierOf<Node>;
extern template class ActiveStateModifierOf<Component>;

} // namespace Brindle::DataBinding
