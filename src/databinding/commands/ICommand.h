#pragma once

#include "databinding/Namespaces.h"

namespace Brindle::DataBinding {

/// Something the player can do. Controls ask `CanExecute` first, and buttons ask it every frame.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual bool CanExecute() const = 0;
    virtual void Execute() = 0;
};

} // namespace Brindle::DataBinding
