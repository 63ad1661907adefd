/*
 * Binds controls such as toggles and sliders to a source value. CreateBindings finds the control
 * and keeps the value's binding; OnRegistered hands that binding and the control's ValueChanged
 * event to WriteBackOn, so it depends on both handles being set.
 */
#include "databinding/binders/ValueBinders.h"

#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void ToggleBinder::CreateBindings() {
    _target = Require<Toggle>("Require Toggle Component");
    _binding = Bind(_path, _target, "IsOn");
}

void ScrollRectBinder::CreateBindings() {
    _target = Require<ScrollView>("Require ScrollRect Component");
    _binding = Bind(_path, _target, "NormalizedPosition");
}

void ScrollbarBinder::CreateBindings() {
    _target = Require<Scrollbar>("Require Scrollbar Component");
    _binding = Bind(_path, _target, "Value");
}

void SliderBinder::Describe(TypeBuilder<SliderBinder>& type) {
    using Self = SliderBinder;
    type.Base<Binder>();
    type.Fields<&Self::_valuePath, &Self::_minValuePath, &Self::_maxValuePath>();
}

void SliderBinder::CreateBindings() {
    _target = Require<Slider>("Require Slider Component");
    // For a range of 0 to 100 and a value of 50, the slider has to know the 100 before the 50
    // arrives. These two bindings are not kept, since only the value is written back.
    BindIfSet(_minValuePath, _target, "MinValue");
    BindIfSet(_maxValuePath, _target, "MaxValue");
    _valueBinding = Bind(_valuePath, _target, "Value");
}

void DropdownBinder::Describe(TypeBuilder<DropdownBinder>& type) {
    using Self = DropdownBinder;
    type.Base<Binder>();
    type.Fields<&Self::_valuePath, &Self::_stringOptionsPath>();
    type.Properties<&Self::SetStringOptions>();
}

void DropdownBinder::CreateBindings() {
    _target = Require<Dropdown>("Require Dropdown Component");
    // The binder is the target here, because the collection has to go through SetStringOptions.
    BindIfSet(_stringOptionsPath, this, "StringOptions");
    _valueBinding = Bind(_valuePath, _target, "Value");
}

void DropdownBinder::SetStringOptions(const Value& options) {
    // Each new collection replaces the old options instead of adding to them.
    _target->ClearOptions();
    // A null collection counts as an empty one and leaves the dropdown without options.
    for (const Value& option : options ? options.Items() : std::vector<Value>()) {
        _target->AddOption(option.ToString());
    }
    _target->RefreshShownValue();
}

} // namespace Brindle::DataBinding
