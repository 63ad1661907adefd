/*
 * Starts with every bar shown and a back button that pops the current view, then lets callers
 * change both. Bars are switched by plain flags that the view can bind to, and the back action is
 * a command that is replaced as a whole.
 */
#include "ui/bars/UIBarsViewModel.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

void UIBarsViewModel::Describe(TypeBuilder<UIBarsViewModel>& type) {
    using Self = UIBarsViewModel;
    type.Base<BindableSceneBehaviour>();
    type.Properties<&Self::ShowingTopBar, &Self::ShowingTopBarBackButton, &Self::ShowingBottomBar,
                    &Self::ShowingMoneyBar, &Self::ShowingEnergyBar, &Self::BackMethod>();
    type.Inject<&Self::_screensNavigationService>();
}

void UIBarsViewModel::ShowBars() {
    ShowBottomBar();
    ShowTopBar();
    ShowTopBarBackButton();
    ShowMoneyBar();
    ShowEnergyBar();
}

void UIBarsViewModel::HideBars() {
    HideTopBarBackButton();
    HideTopBar();
    HideBottomBar();
    HideMoneyBar();
    HideEnergyBar();
}

void UIBarsViewModel::UseDefaultBackMethod() {
    // The service is used when the button is pressed, not when the command is made.
    UseCustomBackMethod([this] { _screensNavigationService->PopView(ScreenExitAnimationType::None); });
}

void UIBarsViewModel::UseCustomBackMethod(std::function<void()> onCustomBackCall) {
    // The new command takes the place of the old one, so only the last action set is run.
    BackMethod = MakeCommand(this, std::move(onCustomBackCall));
}

void UIBarsViewModel::OnCreate() {
    UseDefaultBackMethod();
    ShowBars();
}

} // namespace Duskmere
