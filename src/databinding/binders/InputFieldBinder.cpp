/*
 * Carries text between an input field and a source through the binder's own Text property, which
 * reads and writes the field. CreateBindings must have run before OnRegistered, since the
 * subscription and OnEdited use the handles it sets. Each chosen edit event then goes through
 * OnEdited to the source and on to the command.
 */
#include "databinding/binders/InputFieldBinder.h"

#include "databinding/bindings/BindingLog.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void Describe(TypeBuilder<InputFieldBinder::UpdateSourceTrigger>& type) {
    using enum InputFieldBinder::UpdateSourceTrigger;
    type.Values<ValueChanged, EditEnd>();
}

void InputFieldBinder::Describe(TypeBuilder<InputFieldBinder>& type) {
    using Self = InputFieldBinder;
    type.Base<Binder>();
    type.Fields<&Self::_textPath, &Self::_validateInputPath, &Self::_valueChangedCommandPath,
                &Self::_updateSourceTrigger>();
    type.Property<&Self::GetText, &Self::SetText>();
    type.Property<&Self::SetValidateInput>();
    type.Property<&Self::_valueChangedCommand>("ValueChangedCommand");
}

void InputFieldBinder::CreateBindings() {
    _target = Require<InputField>("Require InputField Component");
    _textBinding = Bind(_textPath, "Text");
    BindIfSet(_validateInputPath, this, "ValidateInput", BindOptions::Borrowed());
    BindIfSet(_valueChangedCommandPath, this, "ValueChangedCommand", BindOptions::Borrowed());
}

void InputFieldBinder::OnRegistered() {
    // With EditEnd the source gets one update when editing ends, otherwise one for each
    // ValueChanged event.
    auto& edited = _updateSourceTrigger == UpdateSourceTrigger::EditEnd ? _target->EditEnded : _target->ValueChanged;
    Hold(edited.Subscribe(this, [this](const std::string&) { OnEdited(); }));
}

void InputFieldBinder::OnDestroy() {
    _validateInput.Reset();
    Binder::OnDestroy();
}

void InputFieldBinder::OnEdited() {
    // While the text is unbound, an edit neither reaches a source nor runs the command.
    if (_textBinding->IsBound()) {
        // The source is written first, so the command already finds the new text there.
        _textBinding->UpdateSource();
        TryExecute(_valueChangedCommand);
    }
}

void InputFieldBinder::SetValidateInput(const Value& validator) {
    // The old validator goes before the new value is looked at, so a null, an empty function or a
    // value of another type leaves the field without one.
    _validateInput.Reset();
    const auto* function = validator.TryGet<InputField::Validator>();
    if (function && *function) {
        _validateInput = _target->AddValidator(*function);
    } else if (validator && !function) {
        // Only a value of the wrong type is a fault; null and an empty function just clear the
        // validator.
        LogFault(Format("Convert to InputField.OnValidateInput failed. delegate={0}", validator), this);
    }
}

} // namespace Brindle::DataBinding
