/*
 * Keeps one view per distinct item in step with a collection that is found by path. Bind resolves
 * the path, subscribes to the object holding the collection and to the collection itself, and lets
 * the subclass fill the list in ResetItems. A property change may swap the collection, while a
 * collection change goes to OnCollectionChanged. Views are made and given back through the
 * factory, and _bindingDictionary maps each shown item to its view.
 */
#include "databinding/lists/ItemsBinding.h"

#include "databinding/bindables/INotifyPropertyChanged.h"
#include "databinding/bindings/BindingLog.h"
#include "databinding/bindings/BindingPaths.h"
#include "databinding/checking/BindingChecker.h"
#include "platform/reflection/Type.h"

namespace Brindle::DataBinding {

ItemsBinding::ItemsBinding(std::string sourcePath, Handle<IViewFactory> factory) : _factory(std::move(factory)) {
    // A bad argument leaves the path empty, and Bind then returns without doing anything.
    if (!_factory) {
        LogError("factory is null");
    } else if (sourcePath.empty()) {
        LogError("sourcePath is null");
    } else {
        _sourcePropertyName = BindingUtility::GetPropertyName(sourcePath);
        _sourcePath = std::move(sourcePath);
    }
}

void ItemsBinding::Bind(const Value& source) {
    if (!source) {
        return LogError("source is null");
    }
    if (_sourcePath.empty()) {
        return;
    }
    // A copy, since source may be a reference to _source, which Unbind empties.
    const Value root = source;
    // From here on a failure leaves the binding unbound, whereas a null source above keeps the old
    // one.
    Unbind();

    const Value holder = BindingUtility::GetBindingObject(root, _sourcePath);
    if (!holder) {
        return LogError("bindingSource is null");
    }
    const Value collection = BindingUtility::GetPropertyValue(holder, _sourcePropertyName);
    if (!collection) {
        return LogError("Binding failed, collectionObject is null");
    }
    if (!Accepts(collection)) {
        return LogError(Format(
            "Binding failed, collection source is not {3} object. source={0}, sourcePath={1}, collectionSource={2}",
            root, _sourcePath, *collection.GetType(), RequiredKind()));
    }

    _source = holder;
    // Set before any view is made, as Unbind does nothing while it is false.
    _isBound = true;
    ChangeItemsSource(collection);
    if (auto* notifier = dynamic_cast<INotifyPropertyChanged*>(_source.AsObject().get())) {
        _sourceChanges = notifier->SubscribePropertyChanged(
            *this, [this](Object& sender, std::string_view name) { HandleSourcePropertyChanged(sender, name); });
    }
    ResetItems();
    UpdateView();
}

void ItemsBinding::Unbind() {
    if (!_isBound) {
        return;
    }
    // Subscriptions go first, so that later changes do not arrive while the views are being
    // removed. The source and the collection are emptied last, so OnUnbound can still read them.
    _sourceChanges.Reset();
    _collectionChanges.Reset();
    ClearViews();
    OnUnbound();
    UpdateView();
    _isBound = false;
    _source = nullptr;
    _itemsSource = nullptr;
}

void ItemsBinding::HandleSourcePropertyChanged(const Object& sender, std::string_view propertyName) {
    if (&sender != _source.AsObject().get()) {
        return LogInvalidSender(sender);
    }
    // An empty name counts as a change of any property.
    if (!propertyName.empty() && propertyName != _sourcePropertyName) {
        return;
    }
    const Value collection = BindingUtility::GetPropertyValue(_source, _sourcePropertyName);
    if (!collection) {
        return LogError("OnPropertyChanged failed, collectionObject is null");
    }
    if (!Accepts(collection)) {
        return LogError(Format("OnPropertyChanged failed, collectionObject is not {0}", RequiredKind()));
    }
    // The same collection keeps its subscription and views, and ResetItems brings them in line.
    if (collection != _itemsSource) {
        ChangeItemsSource(collection);
    }
    ResetItems();
    UpdateView();
}

void ItemsBinding::ChangeItemsSource(Value itemsSource) {
    _collectionChanges.Reset();
    // The old views are released while _itemsSource still holds the collection they came from.
    ClearViews();
    _itemsSource = std::move(itemsSource);
    if (auto* notifier = dynamic_cast<INotifyCollectionChanged*>(_itemsSource.AsObject().get())) {
        _collectionChanges = notifier->SubscribeCollectionChanged(*this, [this](Object& sender, const auto& change) {
            // A raise still reaches those that an earlier handler has unbound.
            if (&sender == _itemsSource.AsObject().get()) {
                OnCollectionChanged(change);
                UpdateView();
            }
        });
    }
}

void ItemsBinding::Check(const BindingChecker& checker) const {
    if (_sourcePath.empty()) {
        checker.Report("sourcePath is null");
    }
    checker.ItemTypeAt(_sourcePath);
}

Handle<IDataContext> ItemsBinding::GetDataContext(const Value& item) const {
    const Handle<Node>* view = _bindingDictionary.Find(item);
    return view && *view ? (*view)->GetComponent<IDataContext>() : nullptr;
}

void ItemsBinding::UpdateView() {
    if (_factory) {
        _factory->UpdateView();
    }
}

void ItemsBinding::AddView(const Value& item) {
    Node& view = _factory->CreateItemView(item);
    // Entered before the context gets its source, so that GetDataContext finds the view if setting
    // the source leads to a lookup.
    _bindingDictionary.Add(item, &view);
    view.GetComponent<IDataContext>()->SetSource(item);
}

void ItemsBinding::RemoveView(const Value& item) {
    const Handle<IDataContext> context = GetDataContext(item);
    const Handle<Node> view = _bindingDictionary.At(item);
    _bindingDictionary.Remove(item);
    // The context lets go of the item before the view is released, since a pool may hand the view
    // out again for another item.
    if (context) {
        context->SetSource(nullptr);
    }
    if (view && _factory) {
        _factory->ReleaseItemView(*view);
    }
}

void ItemsBinding::ClearViews() {
    while (!_bindingDictionary.empty()) {
        // The key is copied, because RemoveView erases the entry that a reference would point
        // into.
        RemoveView(Value(_bindingDictionary.begin()->first));
    }
}

void ItemsBinding::LogError(const std::string& message) const {
    LogFault(message, ObjectOf(_factory.Get()));
}

} // namespace Brindle::DataBinding
