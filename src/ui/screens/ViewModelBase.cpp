/*
 * Connects a screen's view model to the shared bars. The described flags say which bars the screen
 * wants, and `RefreshBars` copies them to the shared bars view model when the screen is enabled or
 * a popup over it goes.
 */
#include "ui/screens/ViewModelBase.h"

#include "platform/core/Format.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/bars/UIBarsViewModel.h"

namespace Duskmere {

void ViewModelBase::Describe(TypeBuilder<ViewModelBase>& type) {
    using Self = ViewModelBase;
    type.Base<BindableSceneBehaviour>();
    type.Fields<&Self::_barsController, &Self::_enableTopBar, &Self::_enableTopBarBackButton, &Self::_enableTopBarMoney,
                &Self::_enableTopBarEnergy, &Self::_enableBottomBar>();
    type.Inject<&Self::BarsViewModel>();
}

void ViewModelBase::RefreshBars() {
    // A screen that does not drive the bars leaves them as the last one set them.
    if (!_barsController) {
        return;
    }
    // Flags that are false are written too, which hides what the screen before had shown.
    BarsViewModel->ShowingTopBar = _enableTopBar;
    BarsViewModel->ShowingTopBarBackButton = _enableTopBarBackButton;
    BarsViewModel->ShowingMoneyBar = _enableTopBarMoney;
    BarsViewModel->ShowingEnergyBar = _enableTopBarEnergy;
    BarsViewModel->ShowingBottomBar = _enableBottomBar;
}

void ViewModelBase::UseCustomBackMethod(std::function<void()> customMethod) {
    BarsViewModel->UseCustomBackMethod(std::move(customMethod));
}

void ViewModelBase::UseDefaultBackMethod() {
    BarsViewModel->UseDefaultBackMethod();
}

void ViewModelBase::FailOnScreenData() const {
    throw InvalidCastError(Format("{0} was opened with the data of another screen", ToString()));
}

} // namespace Duskmere
