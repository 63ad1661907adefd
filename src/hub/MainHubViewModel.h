#pragma once

#include "characters/model/CharacterBindable.h"
#include "foundation/eventbus/IEventBus.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

class IClothesService;
class ISimActionQueuerService;
class ISimActionService;
class ITutorialTriggerService;
class MainHubPopupOpener;

/// The home view. Each time the player comes back to it, it shows the screens that were queued in the meantime.
class MainHubViewModel final : public ViewModelBase {
public:
    /// False while a popup covers the hub.
    Property<bool> IsVisible{this, "IsVisible", true};
    /// The heroine, in what she is wearing.
    Property<std::shared_ptr<Duskmere::CharacterBindable>> CharacterBindable{this, "CharacterBindable"};

    static void Describe(TypeBuilder<MainHubViewModel>& type);

    void OnViewReady() override;
    void OnPopupPushed() override { IsVisible = false; }
    void OnAllPopupsPopped() override { IsVisible = true; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void TryPushScreens();
    void PushScreens();
    Task<> AtEndOfFrame(void (MainHubViewModel::*step)());
    void PushViews();
    void PushPopups();
    void PushToasts();
    void PushTutorial();
    /// Popups and toasts need a view to lie over, so they wait for the next hub once this one has gone.
    bool IsOpen() const;

    Injected<MainHubPopupOpener> _mainHubPopupOpener;
    Injected<IClothesService> _clothesService;
    Injected<IEventBus> _eventBus;
    Lazy<ISimActionService> _simActionService;
    Injected<ISimActionQueuerService> _simActionQueuerService;
    Injected<ITutorialTriggerService> _tutorialTriggerService;
};

} // namespace Duskmere
