/*
 * Wraps an ordered map so that each change is made first and announced afterwards through the base
 * class. Keys and values are boxed into pairs for the announcements and for ItemAt, while the
 * typed accessors read the map directly. Calls that change nothing, such as removing an absent
 * key, announce nothing.
 */
#pragma once

#include "databinding/bindables/Property.h"
#include "databinding/collections/KeyValuePair.h"
#include "databinding/collections/ObservableCollection.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

/// A map, in insertion order, that announces its changes. The items that a change carries are `KeyValuePair`s.
template <class Key, class Mapped>
class ObservableDictionary final : public ObservableCollection {
    using Action = NotifyCollectionChangedAction;

public:
    ObservableDictionary() = default;
    explicit ObservableDictionary(OrderedMap<Key, Mapped> entries) : _dictionary(std::move(entries)) {}

    static void Describe(TypeBuilder<ObservableDictionary>& type) {
        type.template Base<ObservableCollection>();
        type.Mark(ItemTypeMarker{&DeclaredTypeOf<KeyValuePair>});
    }

    /// Throws `ArgumentError` when the key is taken.
    void Add(const Key& key, Mapped value) {
        RequireFree(key);
        // The pair is built from what the map's Add returns, since the argument itself has been
        // moved from by then.
        NotifyCollectionChanged({Action::Add, PairOf(key, _dictionary.Add(key, std::move(value)))});
    }

    /// Adds all or, when a key is taken, none.
    void AddRange(const OrderedMap<Key, Mapped>& items) {
        // The first pass checks every key and boxes the pairs before the second touches the map,
        // so a taken key throws while the map is unchanged. Listeners get one Add with all pairs.
        std::vector<Value> added;
        for (const auto& [key, value] : items) {
            RequireFree(key);
            added.push_back(PairOf(key, value));
        }
        for (const auto& [key, value] : items) {
            _dictionary.Add(key, value);
        }
        if (!added.empty()) {
            NotifyCollectionChanged({Action::Add, std::move(added)});
        }
    }

    /// Adds or replaces; an equal value is no change.
    void Set(const Key& key, Mapped value) {
        Mapped* present = _dictionary.Find(key);
        if (!present) {
            Add(key, std::move(value));
        } else if (!AreEqual(*present, value)) {
            // The value is exchanged in place, so the key keeps its position in the order. The new
            // pair goes before the old one, as the Replace constructor expects.
            const Mapped previous = std::exchange(*present, std::move(value));
            NotifyCollectionChanged({Action::Replace, PairOf(key, *present), PairOf(key, previous)});
        }
    }

    bool Remove(const Key& key) {
        const Mapped* present = _dictionary.Find(key);
        if (!present) {
            return false;
        }
        // The pair must be made before the removal, because present points into the map.
        const Value removed = PairOf(key, *present);
        _dictionary.Remove(key);
        NotifyCollectionChanged({Action::Remove, removed});
        return true;
    }

    void Clear() {
        if (!IsEmpty()) {
            // The map is already empty when handlers run, while the old entries live on in this
            // local until they have returned. Reset carries no items, so listeners cannot learn
            // from it what was removed.
            const auto removed = std::exchange(_dictionary, {});
            NotifyCollectionChanged(NotifyCollectionChangedEventArgs(Action::Reset));
        }
    }

    /// Throws `KeyNotFoundError` when absent.
    const Mapped& At(const Key& key) const { return _dictionary.At(key); }

    /// Null when absent.
    const Mapped* TryGetValue(const Key& key) const { return _dictionary.Find(key); }

    bool ContainsKey(const Key& key) const { return _dictionary.Contains(key); }
    // The key is tested first because At throws for an absent one.
    bool Contains(const Key& key, const Mapped& value) const { return ContainsKey(key) && AreEqual(At(key), value); }
    std::vector<Key> Keys() const { return _dictionary.Keys(); }
    std::vector<Mapped> Values() const { return _dictionary.Values(); }

    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    std::size_t ItemCount() const override { return _dictionary.size(); }

    Value ItemAt(std::size_t index) const override {
        // The check must come before std::next, which may not step past the end. In a map of 3
        // entries, index 2 passes and index 3 throws.
        RequireRange(static_cast<int>(index), 1);
        const auto& [key, value] = *std::next(begin(), static_cast<std::ptrdiff_t>(index));
        return PairOf(key, value);
    }

private:
    // Key and value are boxed one by one and then again as a pair, since a change carries plain
    // Values.
    static Value PairOf(const Key& key, const Mapped& value) { return Box(KeyValuePair{Box(key), Box(value)}); }

    void RequireFree(const Key& key) const {
        if (ContainsKey(key)) {
            throw ArgumentError("An item with the same key has already been added.");
        }
    }

    OrderedMap<Key, Mapped> _dictionary;
};

/// A property that starts out as an empty dictionary.
template <class Key, class Mapped>
using DictionaryProperty = ObjectProperty<ObservableDictionary<Key, Mapped>>;

} // namespace Brindle::DataBinding
