/*
 * Pairs a linked list, which holds the entries in insertion order, with a hash index from each key
 * to its place in the list. Lookups go through the index and iteration through the list. Adding,
 * removing and clearing must change both together, or a lookup would miss an entry or follow a
 * dead iterator. Keys are stored twice, once in each.
 */
#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <list>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace Platform {

/// A hash map that is walked in insertion order. References to its values stay valid while it grows.
template <class Key, class Mapped, class Hash = std::hash<Key>>
class OrderedMap {
    using Entries = std::list<std::pair<const Key, Mapped>>;

public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = Entries::value_type;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes the last value: {a,1}, {b,2}, {a,3} becomes
    // a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries) { SetAll(entries); }
    // Entries are added one by one, because a copied index would hold iterators into the other
    // map's list.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    // Moving a list keeps iterators to its elements valid, so the moved index still fits.
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap&&) = default;
    // The copy is finished before anything here changes, so a copy that throws leaves this map as
    // it was, and self-assignment works.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }

    /// Throws `ArgumentError` when the key is taken.
    Mapped& Add(const Key& key, Mapped value) {
        if (Contains(key)) {
            throw ArgumentError("An item with the same key has already been added. Key: " + TextOf(key));
        }
        return Append(key, std::move(value));
    }

    /// Adds or replaces; a replaced entry keeps its place.
    Mapped& Set(const Key& key, Mapped value) {
        Mapped* present = Find(key);
        // Only the branch taken moves `value`. Assigning in place keeps references to the entry
        // valid.
        return present ? *present = std::move(value) : Append(key, std::move(value));
    }

    /// The key's value, added as a default one when absent.
    Mapped& operator[](const Key& key) {
        Mapped* present = Find(key);
        return present ? *present : Append(key, Mapped{});
    }

    /// Null when absent.
    const Mapped* Find(const Key& key) const {
        const auto found = _index.find(key);
        // `found->second` is the list iterator, and its `second` the value. The pointer holds
        // until that entry is removed.
        return found == _index.end() ? nullptr : &found->second->second;
    }
    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    /// Throws `KeyNotFoundError` when absent.
    const Mapped& At(const Key& key) const {
        if (const Mapped* value = Find(key)) {
            return *value;
        }
        throw KeyNotFoundError("The given key '" + TextOf(key) + "' was not present in the dictionary.");
    }
    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }

    bool Contains(const Key& key) const { return _index.contains(key); }

    bool Remove(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) {
            return false;
        }
        // Copied out first, since erasing from the index ends `found`. `key` is not read after the
        // lookup, so it may refer to the very entry being removed.
        const iterator entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    void Clear() {
        _index.clear();
        _entries.clear();
    }

    // A copy in insertion order, which stays usable while the map changes.
    std::vector<Key> Keys() const { return Collect(std::views::keys(_entries)); }
    std::vector<Mapped> Values() const { return Collect(std::views::values(_entries)); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    /// Equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    // The key must be absent. For a present one the index would keep its old position, and the new
    // list entry could not be found by key.
    Mapped& Append(const Key& key, Mapped value) {
        const auto entry = _entries.emplace(_entries.end(), key, std::move(value));
        _index.emplace(key, entry);
        return entry->second;
    }

    void SetAll(const auto& entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    static auto Collect(const auto& view) { return std::vector(view.begin(), view.end()); }

    static std::string TextOf(const Key& key) {
        // Used only in error messages. A key type that cannot be formatted prints as "?", so the
        // map still compiles with it.
        if constexpr (std::constructible_from<FormatArgument, const Key&>) {
            return FormatArgument(key).Print();
        } else {
            return "?";
        }
    }

    Entries _entries;
    std::unordered_map<Key, iterator, Hash> _index;
};

} // namespace Platform
