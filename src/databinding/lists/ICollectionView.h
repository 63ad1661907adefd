#pragma once

#include "databinding/Namespaces.h"
#include "platform/core/Signal.h"
#include "platform/reflection/Value.h"

namespace Brindle::DataBinding {

/// Lets a view model filter and sort the views of a list without touching its data. A list with a `collectionViewPath`
/// writes it into a `Property<Handle<ICollectionView>>`.
class ICollectionView {
public:
    virtual ~ICollectionView() = default;

    Signal<> ViewChanged;

    /// Either may be empty. They count from the next change or `Refresh`.
    std::function<bool(const Value& item)> Filter;
    std::function<int(const Value& left, const Value& right)> Sort;

    /// The items that passed the filter.
    virtual int Count() const = 0;
    virtual void Refresh() = 0;
};

} // namespace Brindle::DataBinding
