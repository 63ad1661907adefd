#pragma once

#include "ui/bottombar/DynamicBottomNavigationPanelRegister.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// The bottom bar's row of widgets.
class DynamicBottomNavigationPanelViewModel final : public ViewModelBase {
public:
    Property<std::vector<StringId>> WidgetIds{this, "WidgetIds"};

    static void Describe(TypeBuilder<DynamicBottomNavigationPanelViewModel>& type);

private:
    /// Being part of a bar, it has no say in which bars show.
    void OnEnable() override { WidgetIds = _register->NavigationIds(); }

    Injected<DynamicBottomNavigationPanelRegister> _register;
};

} // namespace Duskmere
