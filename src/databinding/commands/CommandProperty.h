#pragma once

#include "databinding/bindables/Property.h"
#include "databinding/commands/DelegateCommand.h"

namespace Brindle::DataBinding {

/// A command that a control binds to: `CommandProperty Buy{this, "Buy", &Shop::OnBuy, &Shop::CanBuy};`. Declared
/// without an action, it is empty until a `MakeCommand(this, ...)` is assigned to it.
class CommandProperty : public Property<std::shared_ptr<ICommand>> {
public:
    CommandProperty(Bindable* owner, std::string_view name) : Property(owner, name) {}

    template <class Owner, class Action, class Condition = std::true_type>
    CommandProperty(Owner* owner, std::string_view name, Action action, Condition condition = {})
        : Property(owner, name, MakeCommand(owner, std::move(action), std::move(condition))) {}

    using Property::operator=;
};

} // namespace Brindle::DataBinding
