/*
 * Turns collection changes into added, removed and reordered views, with a reference count per
 * item so that duplicates share one view. After each change the optional `CollectionView` is
 * applied again: it filters, counts and sorts the views, then tells its listeners. The counts and
 * the binding dictionary must change together, since removal relies on both.
 */
#include "databinding/lists/CollectionBinding.h"

#include "databinding/contexts/ContextLookup.h"
#include "databinding/sync/ListSync.h"

namespace Brindle::DataBinding {

namespace {

void LogUnknownItem(const Value& item) {
    Log::Error(Format("Unknown item {0}", item));
}

} // namespace

Handle<ICollectionView> CollectionBinding::CreateCollectionView() {
    TypeOf<CollectionView>();
    _collectionView = std::make_shared<CollectionView>(this);
    return _collectionView;
}

void CollectionBinding::UpdateCollectionView() {
    if (_collectionView) {
        _collectionView->Apply();
    }
}

int CollectionBinding::ItemCount() const {
    // Without a collection view this counts distinct items, not occurrences. With one it is the
    // count from the last `Apply`, which is zero before the first.
    return _collectionView ? _collectionView->Count() : static_cast<int>(BindingDictionary().size());
}

void CollectionBinding::ResetItems() {
    ClearItems();
    if (ItemsSource()) {
        AddItems(ObjectCollection(ItemsSource().Items()));
    }
    UpdateCollectionView();
}

void CollectionBinding::OnUnbound() {
    _referenceCounts.clear();
    UpdateCollectionView();
}

void CollectionBinding::OnCollectionChanged(const NotifyCollectionChangedEventArgs& change) {
    switch (change.Action) {
    case NotifyCollectionChangedAction::Add: AddItems(change.NewItems()); break;
    case NotifyCollectionChangedAction::Remove: RemoveItems(change.OldItems()); break;
    case NotifyCollectionChangedAction::Replace:
        RemoveItems(change.OldItems());
        AddItems(change.NewItems());
        // The new item's view was added last, so the whole source is walked to put it in its
        // place.
        ResetViewOrder(ObjectCollection(ItemsSource().Items()));
        break;
    case NotifyCollectionChangedAction::Move: ResetViewOrder(change.NewItems()); break;
    case NotifyCollectionChangedAction::Reset: ClearItems(); break;
    default: ThrowUnhandledAction(change.Action);
    }
    UpdateCollectionView();
}

void CollectionBinding::AddItems(const ObjectCollection& items) {
    for (const Value& item : items) {
        // For A, A, B the counts are 2 and 1, with two views. Removing one A leaves its count at 1
        // and keeps the view; removing the second drops it.
        ++_referenceCounts[item];
        if (!BindingDictionary().Contains(item)) {
            AddView(item);
        }
    }
}

void CollectionBinding::RemoveItems(const ObjectCollection& items) {
    for (const Value& item : items) {
        // Tested before the count is touched, because `operator[]` would create an entry for an
        // unknown item and leave it at -1.
        if (!BindingDictionary().Contains(item)) {
            LogUnknownItem(item);
        } else if (--_referenceCounts[item] <= 0) {
            _referenceCounts.erase(item);
            RemoveView(item);
        }
    }
}

void CollectionBinding::ClearItems() {
    _referenceCounts.clear();
    ClearViews();
}

void CollectionBinding::ResetViewOrder(const ObjectCollection& items) const {
    int position = 0;
    for (const Value& item : items) {
        // Only items with a live view use up a position, so the indices given have no gaps.
        if (const Handle<Node>* view = BindingDictionary().Find(item); view && *view) {
            (*view)->SetSiblingIndex(position++);
        } else {
            LogUnknownItem(item);
        }
    }
}

void CollectionView::Refresh() {
    Apply();
    _owner->UpdateView();
}

void CollectionView::Apply() {
    const auto& views = _owner->BindingDictionary();
    int count = 0;
    // Iterates over a copy, so that a filter or a node's activation that alters the dictionary
    // cannot upset the loop.
    for (const auto& [item, view] : OrderedMap(views)) {
        const bool isVisible = !Filter || Filter(item);
        count += isVisible ? 1 : 0;
        if (view) {
            BindingUtility::SetSceneNodeActive(*view, isVisible);
        }
    }
    _count = count;
    if (Sort) {
        // Hidden items are sorted as well, so their views are already in place when a later filter
        // shows them.
        std::vector<Value> items = views.Keys();
        SortByComparison(items, Sort);
        BindingUtility::SyncViewOrder(items, views);
    }
    // Raised last, so listeners see the new count and order.
    ViewChanged.Raise();
}

} // namespace Brindle::DataBinding
