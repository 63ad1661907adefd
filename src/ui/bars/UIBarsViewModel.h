/*
 * Publishes one flag for each bar and one command for the back button, for a view to bind to. The
 * small show and hide methods each write a single flag, and ShowBars and HideBars go through them
 * to write all five. Nothing here touches a widget.
 */
#pragma once

#include "databinding/Bindables.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IScreensNavigationService;

/// Which of the bars around the screens are shown, and what the top bar's back button does.
class UIBarsViewModel final : public BindableSceneBehaviour {
public:
    Property<bool> ShowingTopBar{this, "ShowingTopBar"};
    // Separate from ShowingTopBar: hiding the bar alone leaves this flag as it was, so showing the
    // bar again brings back the same button state.
    Property<bool> ShowingTopBarBackButton{this, "ShowingTopBarBackButton"};
    Property<bool> ShowingBottomBar{this, "ShowingBottomBar"};
    Property<bool> ShowingMoneyBar{this, "ShowingMoneyBar"};
    Property<bool> ShowingEnergyBar{this, "ShowingEnergyBar"};
    // Filled by OnCreate with the default action.
    CommandProperty BackMethod{this, "BackMethod"};

    static void Describe(TypeBuilder<UIBarsViewModel>& type);

    void ShowTopBar() { ShowingTopBar = true; }
    void HideTopBar() { ShowingTopBar = false; }
    void ShowTopBarBackButton() { ShowingTopBarBackButton = true; }
    void HideTopBarBackButton() { ShowingTopBarBackButton = false; }
    void ShowBottomBar() { ShowingBottomBar = true; }
    void HideBottomBar() { ShowingBottomBar = false; }
    void ShowMoneyBar() { ShowingMoneyBar = true; }
    void HideMoneyBar() { ShowingMoneyBar = false; }
    void ShowEnergyBar() { ShowingEnergyBar = true; }
    void HideEnergyBar() { ShowingEnergyBar = false; }
    void ShowBars();
    void HideBars();

    /// The back button pops the current view.
    void UseDefaultBackMethod();
    // Stays in force until either back method setter is called again; showing or hiding bars
    // doesn't reset it.
    void UseCustomBackMethod(std::function<void()> onCustomBackCall);

private:
    void OnCreate() override;

    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
