/*
 * Declares the popup behind a small interface, through which a queue can ask whether it is up and
 * show a message without knowing its bindings. Confirming is private and goes through the bound
 * command.
 */
#pragma once

#include "databinding/Bindables.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IGenericMessagePopup {
public:
    virtual ~IGenericMessagePopup() = default;

    virtual bool IsVisible() const = 0;
    virtual void ShowMessage(std::string title, std::string message, std::function<void()> onClose) = 0;
};

/// A title, a message and a button to confirm, on a canvas of its own.
class GenericMessagePopup final : public BindableSceneBehaviour, public IGenericMessagePopup {
public:
    Property<std::string> Title{this, "Title"};
    Property<std::string> Message{this, "Message"};
    CommandProperty ConfirmCommand{this, "ConfirmCommand", &GenericMessagePopup::Confirm};

    static void Describe(TypeBuilder<GenericMessagePopup>& type);

    bool IsVisible() const override { return _isVisible; }
    void ShowMessage(std::string title, std::string message, std::function<void()> onClose) override;

private:
    void Confirm();

    bool _isVisible = false;
    // Held from ShowMessage until Confirm, which empties it; another ShowMessage in between
    // replaces it without running it.
    std::function<void()> _confirmAction;
};

} // namespace Duskmere
