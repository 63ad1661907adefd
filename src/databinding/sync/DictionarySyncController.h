#pragma once

#include "databinding/collections/ObservableDictionary.h"
#include "databinding/sync/BaseSyncController.h"

namespace Brindle::DataBinding {

/// Mirrors a dictionary's values into a list, which it sorts after every change.
template <class TKey, class TSource, class TTarget>
class DictionarySyncController final : public BaseSyncController<TSource, TTarget> {
    using Base = BaseSyncController<TSource, TTarget>;

public:
    using Comparison = std::function<int(const TTarget&, const TTarget&)>;

    DictionarySyncController(Handle<ObservableDictionary<TKey, TSource>> dictionary,
                             Handle<ObservableList<TTarget>> targetList, Comparison sortTarget,
                             Base::Creator createTarget = nullptr, Base::Destroyer destroyTarget = nullptr)
        : Base(std::move(dictionary), std::move(targetList), std::move(createTarget), std::move(destroyTarget)),
          _sortTarget(std::move(sortTarget)) {
        RequireArgument(_sortTarget != nullptr, "sortTarget");
    }

    void SortTargets() { this->_targetCollection->Sort(_sortTarget); }

private:
    TSource GetSource(const Value& item) const override { return item.As<KeyValuePair>().Value.template As<TSource>(); }

    void OnSourceCollectionChanged(const NotifyCollectionChangedEventArgs& change) override {
        Base::OnSourceCollectionChanged(change);
        SortTargets();
    }

    Comparison _sortTarget;
};

} // namespace Brindle::DataBinding
