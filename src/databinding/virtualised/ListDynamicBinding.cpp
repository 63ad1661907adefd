/*
 * Holds the bound list and syncs the views in the dictionary with the items the factory reports as
 * visible. When a collection view exists, counts and items come from its filtered and sorted copy,
 * so indices refer to that copy and not to the source. A changed source passes through ResetItems,
 * a changed filter or sort through Refresh; both rebuild the copy before the views are synced.
 */
#include "databinding/virtualised/ListDynamicBinding.h"

#include "databinding/sync/ListSync.h"

namespace Brindle::DataBinding {

Handle<ICollectionView> ListDynamicBinding::CreateCollectionView() {
    TypeOf<DynamicCollectionView>();
    _collectionView = std::make_shared<DynamicCollectionView>(this);
    return _collectionView;
}

bool ListDynamicBinding::Accepts(const Value& collection) const {
    return collection.GetType()->IsList() || dynamic_cast<UntypedList*>(collection.AsObject().get());
}

int ListDynamicBinding::ItemCount() const {
    if (_collectionView) {
        return _collectionView->Count();
    }
    return _list ? static_cast<int>(_list->ItemCount()) : 0;
}

Value ListDynamicBinding::GetItem(int index) const {
    if (index < 0 || index >= ItemCount()) {
        throw ArgumentOutOfRangeError("index");
    }
    return _collectionView ? _collectionView->ModifiedList()[index] : _list->ItemAt(index);
}

void ListDynamicBinding::UpdateDynamicList() {
    if (!IsBound()) {
        return;
    }
    std::vector<Value> visibleItems;
    _factory->GetDynamicItems(visibleItems);
    BindingUtility::SyncListToDictionary(
        visibleItems, BindingDictionary(), [this](const Value& item) { AddView(item); },
        [this](const Value& item) { RemoveView(item); });
    // Ordering comes last, once the sync has added the missing views.
    BindingUtility::SyncViewOrder(visibleItems, BindingDictionary());
}

void ListDynamicBinding::ResetItems() {
    _list = std::dynamic_pointer_cast<UntypedList>(ItemsSource().AsObject());
    if (!_list) {
        _list = std::make_shared<ObservableList<Value>>(ItemsSource().Items());
    }
    if (_collectionView) {
        // Apply rather than Refresh, which would sync the views here and again below.
        _collectionView->Apply();
    }
    UpdateDynamicList();
}

void ListDynamicBinding::OnCollectionChanged(const NotifyCollectionChangedEventArgs& change) {
    // Relies on the enum's order: values from Add to Reset pass, others throw.
    if (change.Action < NotifyCollectionChangedAction::Add || change.Action > NotifyCollectionChangedAction::Reset) {
        ThrowUnhandledAction(change.Action);
    }
    ResetItems();
}

void DynamicCollectionView::Refresh() {
    Apply();
    _owner->UpdateDynamicList();
    _owner->UpdateView();
}

void DynamicCollectionView::Apply() {
    _modifiedList = _owner->IsBound() ? _owner->ItemsSource().Items() : std::vector<Value>();
    // Filtering first leaves fewer items to sort.
    if (Filter) {
        std::erase_if(_modifiedList, std::not_fn(Filter));
    }
    if (Sort) {
        SortByComparison(_modifiedList, Sort);
    }
    ViewChanged.Raise();
}

} // namespace Brindle::DataBinding
