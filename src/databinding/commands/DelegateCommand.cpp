/*
 * Two callables become a command: the action is checked once, at construction, so that Execute can
 * call it untested, while an empty condition counts as true.
 */
#include "databinding/commands/DelegateCommand.h"

#include "platform/core/Errors.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

DelegateCommand::DelegateCommand(std::function<void()> execute, std::function<bool()> canExecute)
    : _executeAction(std::move(execute)), _canExecuteAction(std::move(canExecute)) {
    if (!_executeAction) {
        throw ArgumentNullError("execute");
    }
}

void DelegateCommand::Describe(TypeBuilder<DelegateCommand>& type) {
    type.Base<Object>();
    type.Implements<ICommand>();
}

const std::shared_ptr<DelegateCommand>& DelegateCommand::DisabledCommand() {
    static const auto command = std::make_shared<DelegateCommand>([] {}, [] { return false; });
    return command;
}

bool DelegateCommand::CanExecute() const {
    return !_canExecuteAction || _canExecuteAction();
}

void DelegateCommand::Execute() {
    // The action may drop the last other reference to this command. Without this one, the function
    // object would be destroyed while it runs.
    const auto self = Share(this);
    _executeAction();
}

} // namespace Brindle::DataBinding
