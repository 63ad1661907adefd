#pragma once

#include "databinding/bindables/BindableObject.h"
#include "databinding/binders/Binder.h"
#include "databinding/collections/ObservableDictionary.h"
#include "databinding/contexts/DataContext.h"
#include "foundation/game/ids/StringId.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Gives another data context the item model that a bound map holds under a fixed key. It looks when the map is
/// announced, not when its entries change.
class DataContextDictionaryBinder final : public Binder {
public:
    using Dictionary = ObservableDictionary<StringId, std::shared_ptr<BindableObject>>;

    static void Describe(TypeBuilder<DataContextDictionaryBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistering() override;
    void SetNestedSource(const Value& dictionary);
    Value FindItem(const Value& dictionary) const;

    std::string _dictionaryPath;
    std::string _key;
    Handle<DataContext> _target;
};

} // namespace Duskmere
