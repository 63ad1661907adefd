#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/commands/ICommand.h"
#include "platform/widgets/controls/InputField.h"

namespace Brindle::DataBinding {

/// Ties a text field to a text, and may run a command after each change and vet what is typed.
class InputFieldBinder : public Binder {
public:
    enum class UpdateSourceTrigger { ValueChanged, EditEnd };

    static void Describe(TypeBuilder<InputFieldBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistered() override;
    void OnDestroy() override;

    std::string GetText() const { return _target->Text(); }
    void SetText(const std::string& text) { _target->SetText(text); }
    /// Takes an `InputField::Validator`.
    void SetValidateInput(const Value& validator);
    void OnEdited();

    std::string _textPath;
    std::string _validateInputPath;
    std::string _valueChangedCommandPath;
    UpdateSourceTrigger _updateSourceTrigger = UpdateSourceTrigger::ValueChanged;

    Handle<InputField> _target;
    Handle<Binding> _textBinding;
    Subscription _validateInput;
    std::shared_ptr<ICommand> _valueChangedCommand;
};

void Describe(TypeBuilder<InputFieldBinder::UpdateSourceTrigger>& type);

} // namespace Brindle::DataBinding
