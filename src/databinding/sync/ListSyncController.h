#pragma once

#include "databinding/sync/BaseSyncController.h"
#include "databinding/sync/ListSync.h"

namespace Brindle::DataBinding {

/// Mirrors a list. A new target comes last, until a replacement or a sort brings the order back in line.
template <class TSource, class TTarget>
class ListSyncController final : public BaseSyncController<TSource, TTarget> {
    using Base = BaseSyncController<TSource, TTarget>;

public:
    ListSyncController(Handle<ObservableList<TSource>> sourceList, Handle<ObservableList<TTarget>> targetList,
                       Base::Creator createTarget = nullptr, Base::Destroyer destroyTarget = nullptr)
        : Base(sourceList, std::move(targetList), std::move(createTarget), std::move(destroyTarget)),
          _sourceList(std::move(sourceList)) {}

private:
    TSource GetSource(const Value& item) const override { return item.As<TSource>(); }

    void ReplaceItems(const ObjectCollection& oldItems, const ObjectCollection& newItems) override {
        Base::ReplaceItems(oldItems, newItems);
        UpdateTargetOrder();
    }

    void MoveItems() override { UpdateTargetOrder(); }

    void UpdateTargetOrder() {
        BindingUtility::SyncListOrder(*_sourceList, *this->_targetCollection, this->_sourceToTargetMap);
    }

    Handle<ObservableList<TSource>> _sourceList;
};

} // namespace Brindle::DataBinding
