#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/commands/ICommand.h"
#include "platform/widgets/controls/Button.h"

namespace Brindle::DataBinding {

/// Runs a command when the button is tapped, and greys the button while the command may not run.
class ButtonBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<ButtonBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistered() override;
    void OnUpdate() override { ShowAvailability(); }
    void ShowAvailability();

    Handle<Button> _button;
    std::shared_ptr<ICommand> _command;
};

} // namespace Brindle::DataBinding
