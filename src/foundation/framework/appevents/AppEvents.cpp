/*
 * Stamps the framework's events with the time and lists the restart reasons for reflection.
 */
#include "foundation/framework/appevents/AppEvents.h"

#include "foundation/framework/utils/TimeUtils.h"
#include "platform/reflection/TypeBuilder.h"

namespace Tolvane::Weyrholt::Client {

// The time is that of making the event, not of dispatching it, and comes straight from the system
// clock.
BaseDomainEvent::BaseDomainEvent() : IDomainEvent{TimeUtils::ToTimestamp(std::chrono::system_clock::now())} {}

void Describe(TypeBuilder<RestartReason>& type) {
    // The list is written out by hand, so a reason added to the enum has to be added here too.
    type.Values<RestartReason::SessionExpired, RestartReason::LoginError, RestartReason::UnreadableLoginReply,
                RestartReason::NoRoomToLogIn, RestartReason::DeviceNotRecognised, RestartReason::SecretDamaged,
                RestartReason::SecretMissing, RestartReason::KeyringSilent, RestartReason::SavedGameDamaged,
                RestartReason::SavedGameReadOnly, RestartReason::SavedGameMissing, RestartReason::SavedStateDamaged,
                RestartReason::AnotherPlayersGame, RestartReason::SavedGameUnopened, RestartReason::DeviceFileFailed>();
}

} // namespace Tolvane::Weyrholt::Client
