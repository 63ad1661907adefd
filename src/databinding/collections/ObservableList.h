#pragma once

#include "databinding/bindables/Property.h"
#include "databinding/collections/Sorting.h"
#include "databinding/collections/UntypedList.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

/// A list that announces its changes, so that item views can follow it. Items are `shared_ptr`s to item models, or
/// values with `==`. A bad index throws `ArgumentOutOfRangeError`.
template <class T>
class ObservableList final : public UntypedList {
    using Action = NotifyCollectionChangedAction;

public:
    using value_type = T;

    ObservableList() = default;
    explicit ObservableList(std::vector<T> items) : _list(std::move(items)) {}

    static void Describe(TypeBuilder<ObservableList>& type) {
        type.template Base<ObservableCollection>();
        type.Mark(ItemTypeMarker{&DeclaredTypeOf<T>});
    }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item) {
        RequireRange(index, 0);
        _list.insert(_list.begin() + index, std::move(item));
        NotifyCollectionChanged({Action::Add, ItemAt(index)});
    }

    void AddRange(std::vector<T> items) {
        _list.insert(_list.end(), items.begin(), items.end());
        NotifyCollectionChanged({Action::Add, Platform::Detail::BoxAll(items)});
    }

    /// Removes the first equal item, and says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void RemoveAt(int index) override {
        const T removed = (*this)[index];
        _list.erase(_list.begin() + index);
        NotifyCollectionChanged({Action::Remove, Box(removed)});
    }

    void RemoveRange(int index, int count) {
        const std::vector<T> removed = GetRange(index, count);
        _list.erase(_list.begin() + index, _list.begin() + index + count);
        NotifyCollectionChanged({Action::Remove, Platform::Detail::BoxAll(removed)});
    }

    void Set(int index, T item) {
        const T previous = (*this)[index];
        _list[index] = std::move(item);
        NotifyCollectionChanged({Action::Replace, ItemAt(index), Box(previous)});
    }

    void Clear() {
        const std::vector<T> removed = std::exchange(_list, {});
        NotifyCollectionChanged(NotifyCollectionChangedEventArgs(Action::Reset));
    }

    void Sort() { Sort(std::compare_three_way()); }

    /// `comparison` answers a negative number, zero or a positive number. Ties keep their order.
    template <class Comparison>
    void Sort(const Comparison& comparison) {
        SortByComparison(_list, comparison);
        NotifyCollectionChanged({Action::Move, Platform::Detail::BoxAll(_list)});
    }

    std::vector<T>::const_reference operator[](int index) const {
        RequireRange(index, 1);
        return _list[index];
    }

    /// -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find_if(_list, [&](const T& held) { return AreEqual(held, item); });
        return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    std::vector<T> GetRange(int index, int count) const {
        RequireRange(index, count);
        return std::vector<T>(_list.begin() + index, _list.begin() + index + count);
    }

    /// A copy, for a loop that may change the list.
    std::vector<T> ToVector() const { return _list; }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    std::size_t ItemCount() const override { return _list.size(); }
    Value ItemAt(std::size_t index) const override { return Box((*this)[static_cast<int>(index)]); }

private:
    bool IsCompatible(const Value& value) const override {
        const Type& itemType = DeclaredTypeOf<T>();
        return value ? itemType.IsAssignableFrom(*value.GetType()) : !itemType.DefaultValue();
    }

    void Store(int index, const Value& value, Placement placement) override {
        placement == Placement::Before ? Insert(index, value.As<T>()) : Set(index, value.As<T>());
    }

    std::vector<T> _list;
};

/// A property that starts out as an empty list: `Rewards->Add(reward)`, `for (const auto& reward : *Rewards)`.
template <class T>
using ListProperty = ObjectProperty<ObservableList<T>>;

} // namespace Brindle::DataBinding
