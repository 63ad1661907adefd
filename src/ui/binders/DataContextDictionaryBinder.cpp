/*
 * Passes one entry of a bound map on as the source of another data context. Each announced map
 * goes through SetNestedSource, which looks up the key and hands over the item or null. Setup
 * faults in the target stop the binder, while lookup faults are only logged.
 */
#include "ui/binders/DataContextDictionaryBinder.h"

#include "databinding/bindings/BindingLog.h"
#include "databinding/contexts/ContextLookup.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void DataContextDictionaryBinder::Describe(TypeBuilder<DataContextDictionaryBinder>& type) {
    using Self = DataContextDictionaryBinder;
    type.Base<Binder>();
    type.Fields<&Self::_dictionaryPath, &Self::_key, &Self::_target>();
    type.Properties<&Self::SetNestedSource>();
}

void DataContextDictionaryBinder::CreateBindings() {
    Require(_target != nullptr, "Target DataContext is null");
    // The target must differ from the context found for this binder's own node, or the binder
    // would replace the source it reads from.
    Require(BindingUtility::FindDataContext(GetNode()).Get() != _target.Get(), "Invalid target");
    Bind(_dictionaryPath, "NestedSource", BindOptions::Borrowed());
}

void DataContextDictionaryBinder::OnRegistering() {
    if (_key.empty()) {
        LogFault("Missing Key", this);
    }
}

void DataContextDictionaryBinder::SetNestedSource(const Value& dictionary) {
    if (_target) {
        // A null map and a failed lookup both clear the target, so it never keeps the item of an
        // earlier map.
        _target->SetSource(dictionary ? FindItem(dictionary) : nullptr);
    }
}

Value DataContextDictionaryBinder::FindItem(const Value& dictionary) const {
    const auto* items = dictionary.TryGet<Dictionary>();
    // Also reached when the path leads to a map with other key or item types.
    if (!items) {
        LogFault("Dictionary Path isn't an ObservableDictionary<StringId, BindableObject>", this);
        return nullptr;
    }
    const auto* item = items->TryGetValue(StringId(_key));
    if (!item) {
        LogFault("Missing key: " + _key + " at dictionary path " + _dictionaryPath, this);
        return nullptr;
    }
    return Box(*item);
}

} // namespace Duskmere
