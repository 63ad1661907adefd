#pragma once

#include "platform/assets/AssetCheck.h"
#include "platform/container/Injected.h"
#include "platform/scene/Component.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

/// The base of components that navigate when the toggle on their node is switched.
class NavigationToggle : public Component {
public:
    static void Describe(TypeBuilder<NavigationToggle>& type);

protected:
    void OnStart() override;
    virtual void OnButtonPressed(bool toggled) = 0;

    Injected<IScreensNavigationService> _screensNavigationService;
};

/// Opens a view when its toggle is switched on.
class TogglePushView final : public NavigationToggle, public ISelfChecking {
public:
    static void Describe(TypeBuilder<TogglePushView>& type);

    void Check(AssetCheck& check) const override;

private:
    void OnButtonPressed(bool toggled) override;

    std::string _viewName;
    ScreenEnterAnimationType _screenEnterAnimationType = ScreenEnterAnimationType::None;
    ScreenDataPtr _viewData;
    bool _popOtherViews = false;
};

} // namespace Duskmere
