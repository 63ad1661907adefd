#pragma once

#include "databinding/commands/ICommand.h"
#include "platform/core/Handle.h"
#include "platform/reflection/Describe.h"

namespace Brindle::DataBinding {

/// A command made of an action and, optionally, a condition.
class DelegateCommand final : public Object, public ICommand {
public:
    explicit DelegateCommand(std::function<void()> execute, std::function<bool()> canExecute = nullptr);

    static void Describe(TypeBuilder<DelegateCommand>& type);

    /// The shared command that does nothing and never may.
    static const std::shared_ptr<DelegateCommand>& DisabledCommand();

    bool CanExecute() const override;

    /// Runs the action whatever the condition says.
    void Execute() override;

private:
    std::function<void()> _executeAction;
    std::function<bool()> _canExecuteAction;
};

/// Calls a member of `owner`, or a lambda that takes nothing.
template <class Owner, class Callable>
decltype(auto) CallOn(Owner& owner, Callable& callable) {
    if constexpr (std::is_member_pointer_v<Callable>) {
        return std::invoke(callable, owner);
    } else {
        return callable();
    }
}

/// A command that belongs to `owner`: it holds the owner while it runs, and is disabled once the owner is gone. Both
/// callables are members of the owner or lambdas; the action may return a task, and the condition may be a property.
template <class Owner, class Action, class Condition = std::true_type>
std::shared_ptr<ICommand> MakeCommand(Owner* owner, Action action, Condition condition = {}) {
    const Handle<Owner> handle(owner);
    auto execute = [handle, action]() mutable {
        if (const auto held = handle.Lock(); handle) {
            static_cast<void>(CallOn(*handle, action));
        }
    };
    auto canExecute = [handle, condition]() mutable { return handle && static_cast<bool>(CallOn(*handle, condition)); };
    return std::make_shared<DelegateCommand>(std::move(execute), std::move(canExecute));
}

} // namespace Brindle::DataBinding
