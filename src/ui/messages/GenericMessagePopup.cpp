/*
 * Fills the popup's bound texts and raises its visible flag, then on confirmation lowers the flag
 * and runs the stored close action.
 */
#include "ui/messages/GenericMessagePopup.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void GenericMessagePopup::Describe(TypeBuilder<GenericMessagePopup>& type) {
    using Self = GenericMessagePopup;
    type.Base<BindableSceneBehaviour>();
    type.Properties<&Self::IsVisible, &Self::Title, &Self::Message, &Self::ConfirmCommand>();
}

void GenericMessagePopup::ShowMessage(std::string title, std::string message, std::function<void()> onClose) {
    Title = std::move(title);
    Message = std::move(message);
    _confirmAction = std::move(onClose);
    SetProperty(_isVisible, true, "IsVisible");
}

void GenericMessagePopup::Confirm() {
    // Hidden before the action runs, and the action taken out of its field, so that an `onClose`
    // that shows the next message finds the popup free.
    SetProperty(_isVisible, false, "IsVisible");
    if (const auto onClose = std::exchange(_confirmAction, nullptr)) {
        onClose();
    }
}

} // namespace Duskmere
