#pragma once

#include "platform/assets/AssetCheck.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/navigation/NavigationButton.h"

namespace Duskmere {

/// Returns to the hub, and opens a view on top of it.
class ButtonPushView final : public NavigationButton, public ISelfChecking {
public:
    static void Describe(TypeBuilder<ButtonPushView>& type);

    void Check(AssetCheck& check) const override;

private:
    void OnButtonPressed() override;

    std::string _viewName;
    ScreenEnterAnimationType _screenEnterAnimationType = ScreenEnterAnimationType::None;
    ScreenDataPtr _viewData;
};

/// Opens a popup over the current view.
class ButtonOpenPopup final : public NavigationButton, public ISelfChecking {
public:
    static void Describe(TypeBuilder<ButtonOpenPopup>& type);

    void Check(AssetCheck& check) const override;

private:
    void OnButtonPressed() override;

    std::string _popupName;
    ScreenEnterAnimationType _popupEnterAnimationType = ScreenEnterAnimationType::None;
    ScreenDataPtr _popupData;
};

} // namespace Duskmere
