/*
 * Answers each UserStateFoundNoRoom with one message; nothing here remembers an earlier one, so
 * the number of messages follows the number of events.
 */
#include "app/boot/NoRoomToSaveNotice.h"

#include "platform/tasks/Waits.h"
#include "ui/messages/IGenericMessagePopupQueue.h"

namespace Duskmere {

NoRoomToSaveNotice::NoRoomToSaveNotice(Handle<IEventBus> eventBus,
                                       Handle<IGenericMessagePopupQueue> genericMessagePopupQueue)
    : _eventBus(std::move(eventBus)), _genericMessagePopupQueue(std::move(genericMessagePopupQueue)) {}

void NoRoomToSaveNotice::Initialize() {
    _events = _eventBus->Subscribe<UserStateFoundNoRoom>(this);
}

Task<> NoRoomToSaveNotice::OnEvent(UserStateFoundNoRoom) {
    // Detached, so that whoever raised the event does not wait for the main thread.
    ShowMessage().Forget();
    return {};
}

Task<> NoRoomToSaveNotice::ShowMessage() {
    // The event may come from another thread, and the popup queue is used from the main one.
    co_await SwitchToMainThread();
    _genericMessagePopupQueue->PushMessage(
        "No room to save", "The disk is full, so your progress is not being saved. Free some space and the game will "
                           "save it again by itself.");
}

} // namespace Duskmere
