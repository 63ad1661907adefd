/*
 * A nested data context is fed from a path of the outer one: the binding writes the value to
 * NestedSource, whose setter hands it to the target as its source.
 */
#include "databinding/contexts/DataContextBinder.h"

#include "databinding/checking/BindingChecker.h"
#include "databinding/contexts/ContextLookup.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void DataContextBinder::Describe(TypeBuilder<DataContextBinder>& type) {
    type.Base<PathBinder>();
    type.Fields<&DataContextBinder::_target>();
    type.Properties<&DataContextBinder::SetNestedSource>();
}

void DataContextBinder::CreateBindings() {
    Require(_target != nullptr, "Target DataContext is null");
    // The context that this binder reads from cannot be its target, or its source would be
    // replaced by a property of that same source.
    Require(BindingUtility::FindDataContext(GetNode()).Get() != _target.Get(), "Invalid target");
    Bind(_path, "NestedSource", BindOptions::Borrowed());
}

void DataContextBinder::CheckNested(const BindingChecker& checker) const {
    checker.CheckContext(_target->GetNode(), checker.TypeAt(_path));
}

void DataContextBinder::SetNestedSource(const Value& source) {
    // The handle may have become empty since CreateBindings required it.
    if (_target) {
        _target->SetSource(source);
    }
}

} // namespace Brindle::DataBinding
