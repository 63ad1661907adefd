#include "databinding/binders/ButtonBinder.h"

#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void ButtonBinder::Describe(TypeBuilder<ButtonBinder>& type) {
    type.Base<PathBinder>();
    type.Property<&ButtonBinder::_command>("Command");
}

void ButtonBinder::CreateBindings() {
    _button = Require<Button>("Require Button Component");
    Bind(_path, "Command", BindOptions::Borrowed());
}

void ButtonBinder::OnRegistered() {
    Hold(_button->Clicked.Subscribe(this, [this] { TryExecute(_command); }));
    // One that starts late in a frame would otherwise be drawn once in the wrong state.
    ShowAvailability();
}

void ButtonBinder::ShowAvailability() {
    if (const auto command = _command) {
        _button->SetInteractable(command->CanExecute());
    }
}

} // namespace Brindle::DataBinding
