#pragma once

#include "foundation/eventbus/IEventListener.h"
#include "platform/reflection/Describe.h"

namespace Tolvane::Weyrholt::Client {

/// The base of the framework's events, which note when they were made, in Unix milliseconds.
struct BaseDomainEvent : IDomainEvent {
    BaseDomainEvent();
};

struct WillGoToBackground : BaseDomainEvent {};
struct ReturnedFromBackground : BaseDomainEvent {};

/// The client must start over. This one may come from a worker thread.
struct GameShouldRestart : BaseDomainEvent {
    enum class RestartReason {
        SessionExpired,
        LoginError,
        UnreadableLoginReply,
        NoRoomToLogIn,
        DeviceNotRecognised,
        SecretDamaged,
        SecretMissing,
        KeyringSilent,
        SavedGameDamaged,
        SavedGameReadOnly,
        SavedGameMissing,
        SavedGameUnopened
    };

    explicit GameShouldRestart(RestartReason reason, std::string detail = "")
        : Reason(reason), Detail(std::move(detail)) {}

    RestartReason Reason;
    /// What the message for the reason names, such as the file that is damaged.
    std::string Detail;
};

using RestartReason = GameShouldRestart::RestartReason;
void Describe(TypeBuilder<RestartReason>& type);

/// The backend had no room to keep the player's state; saving goes on trying. Sent once, until a save succeeds again.
/// This one comes from a worker thread.
struct UserStateFoundNoRoom : BaseDomainEvent {};

/// The boot scene is about to be loaded again.
struct GameWillRestart : BaseDomainEvent {};

/// The player is closing the app. Every scene and service is still there.
struct GameWillQuit : BaseDomainEvent {};

} // namespace Tolvane::Weyrholt::Client
