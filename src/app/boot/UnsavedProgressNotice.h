#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "platform/container/Roles.h"

namespace Duskmere {

class IGenericMessagePopupQueue;

/// Tells the player, once, when their progress is not being saved and why, so that they can mend what they can before
/// they lose what they play next; and tells them again when it is saved once more.
class UnsavedProgressNotice final : public Object,
                                    public IInitializable,
                                    IEventListener<UserStateNotSaved>,
                                    IEventListener<UserStateSavedAgain> {
public:
    UnsavedProgressNotice(Handle<IEventBus> eventBus, Handle<IGenericMessagePopupQueue> genericMessagePopupQueue);

    void Initialize() override;

private:
    Task<> OnEvent(UserStateNotSaved event) override;
    Task<> OnEvent(UserStateSavedAgain event) override;
    Task<> ShowMessage(std::string title, std::string text);

    Handle<IEventBus> _eventBus;
    Handle<IGenericMessagePopupQueue> _genericMessagePopupQueue;
    Subscription _failures;
    Subscription _recoveries;
};

} // namespace Duskmere
