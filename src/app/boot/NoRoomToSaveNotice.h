#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "platform/container/Roles.h"

namespace Duskmere {

class IGenericMessagePopupQueue;

/// Tells the player, once, when their progress cannot be saved because the disk is full, so that they can make room
/// before they lose what they play next.
class NoRoomToSaveNotice final : public Object, public IInitializable, IEventListener<UserStateFoundNoRoom> {
public:
    NoRoomToSaveNotice(Handle<IEventBus> eventBus, Handle<IGenericMessagePopupQueue> genericMessagePopupQueue);

    void Initialize() override;

private:
    Task<> OnEvent(UserStateFoundNoRoom event) override;
    Task<> ShowMessage();

    Handle<IEventBus> _eventBus;
    Handle<IGenericMessagePopupQueue> _genericMessagePopupQueue;
    Subscription _events;
};

} // namespace Duskmere
