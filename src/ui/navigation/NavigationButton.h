#pragma once

#include "platform/scene/Component.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

class IGenericMessagePopupQueue;

/// The base of components that open or close a screen when the button on their node is pressed.
class NavigationButton : public Component {
public:
    static void Describe(TypeBuilder<NavigationButton>& type);

protected:
    void OnStart() override;
    virtual void OnButtonPressed() = 0;

    Injected<IScreensNavigationService> _screensNavigationService;

private:
    void Press();

    Injected<IGenericMessagePopupQueue> _messages;
};

} // namespace Duskmere
