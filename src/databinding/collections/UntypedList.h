#pragma once

#include "databinding/collections/ObservableCollection.h"

namespace Brindle::DataBinding {

/// An observable list as seen by code that does not know its item type. An incompatible value is never found, and
/// storing one throws `ArgumentError`.
class UntypedList : public ObservableCollection {
public:
    /// Answers the new item's index.
    int AddValue(const Value& value);
    void InsertValue(int index, const Value& value);
    void SetValue(int index, const Value& value);
    void RemoveValue(const Value& value);
    int IndexOfValue(const Value& value) const;
    bool ContainsValue(const Value& value) const { return IndexOfValue(value) >= 0; }

    virtual void RemoveAt(int index) = 0;

protected:
    enum class Placement { Before, InPlace };

    virtual bool IsCompatible(const Value& value) const = 0;
    virtual void Store(int index, const Value& value, Placement placement) = 0;

private:
    void StoreCompatible(int index, const Value& value, Placement placement);
};

} // namespace Brindle::DataBinding
