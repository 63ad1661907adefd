#pragma once

#include "databinding/Arguments.h"
#include "databinding/collections/ObservableList.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"

namespace Brindle::DataBinding {

/// Mirrors an observable collection into a list: one target for each distinct item. It owns neither collection.
template <class TSource, class TTarget>
class BaseSyncController : public Object {
public:
    using Creator = std::function<TTarget(const TSource&)>;
    using Destroyer = std::function<void(const TTarget&)>;

    bool IsSyncing() const { return static_cast<bool>(_sourceChanges); }

    void BeginSync() {
        if (IsSyncing()) {
            return;
        }
        _sourceChanges = _sourceCollection->SubscribeCollectionChanged(
            *this, [this](Object&, const auto& change) { OnSourceCollectionChanged(change); });
        ClearItems();
        AddItems(ObjectCollection(Box(_sourceCollection.Get()).Items()));
    }

    /// Without `clear` the targets stay in the list, forgotten.
    void EndSync(bool clear) {
        if (IsSyncing()) {
            clear ? ClearItems() : ForgetItems();
            _sourceChanges.Reset();
        }
    }

protected:
    /// Without `createTarget`, each item is its own target.
    BaseSyncController(Handle<ObservableCollection> sourceCollection, Handle<ObservableList<TTarget>> targetCollection,
                       Creator createTarget, Destroyer destroyTarget)
        : _targetCollection(std::move(targetCollection)), _sourceCollection(std::move(sourceCollection)),
          _createTarget(std::move(createTarget)), _destroyTarget(std::move(destroyTarget)) {
        RequireArgument(_sourceCollection != nullptr, "sourceCollection");
        RequireArgument(_targetCollection != nullptr, "targetCollection");
    }

    virtual TSource GetSource(const Value& item) const = 0;

    virtual void OnSourceCollectionChanged(const NotifyCollectionChangedEventArgs& change) {
        switch (change.Action) {
        case NotifyCollectionChangedAction::Add: return AddItems(change.NewItems());
        case NotifyCollectionChangedAction::Remove: return RemoveItems(change.OldItems());
        case NotifyCollectionChangedAction::Replace: return ReplaceItems(change.OldItems(), change.NewItems());
        case NotifyCollectionChangedAction::Move: return MoveItems();
        case NotifyCollectionChangedAction::Reset: return ClearItems();
        }
        ThrowUnhandledAction(change.Action);
    }

    virtual void ReplaceItems(const ObjectCollection& oldItems, const ObjectCollection& newItems) {
        RemoveItems(oldItems);
        AddItems(newItems);
    }

    virtual void MoveItems() {}

    Handle<ObservableList<TTarget>> _targetCollection;
    OrderedMap<TSource, TTarget> _sourceToTargetMap;

private:
    TTarget CreateTarget(const TSource& source) const {
        return _createTarget ? _createTarget(source) : Box(source).template As<TTarget>();
    }

    void DestroyTarget(const TTarget& target) const {
        if (_destroyTarget) {
            _destroyTarget(target);
        }
    }

    void AddItems(const ObjectCollection& items) {
        for (const Value& item : items) {
            const TSource source = GetSource(item);
            if (!_sourceToTargetMap.Contains(source)) {
                _targetCollection->Add(_sourceToTargetMap.Add(source, CreateTarget(source)));
            }
            ++_referenceCounts[source];
        }
    }

    void RemoveItems(const ObjectCollection& items) {
        for (const Value& item : items) {
            const TSource source = GetSource(item);
            if (!_sourceToTargetMap.Contains(source)) {
                Log::Error(Format("Unknown source {0}", Box(source)));
            } else if (--_referenceCounts[source] <= 0) {
                const TTarget target = _sourceToTargetMap.At(source);
                DestroyTarget(target);
                _targetCollection->Remove(target);
                _sourceToTargetMap.Remove(source);
                _referenceCounts.erase(source);
            }
        }
    }

    void ClearItems() {
        for (const TTarget& target : _targetCollection->ToVector()) {
            DestroyTarget(target);
        }
        _targetCollection->Clear();
        ForgetItems();
    }

    void ForgetItems() {
        _sourceToTargetMap.Clear();
        _referenceCounts.clear();
    }

    Handle<ObservableCollection> _sourceCollection;
    Creator _createTarget;
    Destroyer _destroyTarget;
    std::unordered_map<TSource, int> _referenceCounts;
    Subscription _sourceChanges;
};

} // namespace Brindle::DataBinding
