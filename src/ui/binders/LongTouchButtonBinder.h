#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/commands/ICommand.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class LongTouchButton;

/// Runs one command for a tap and another for a long press. An empty path leaves its gesture unbound.
class LongTouchButtonBinder final : public Binder {
public:
    static void Describe(TypeBuilder<LongTouchButtonBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistered() override;

    std::string _touchPath = "OnTouch";
    std::string _onLongTouchPath = "OnLongTouch";
    Handle<LongTouchButton> _target;
    std::shared_ptr<ICommand> _touchCommand;
    std::shared_ptr<ICommand> _longTouchCommand;
};

} // namespace Duskmere
