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
        SavedStateDamaged,
        AnotherPlayersGame,
        SavedGameUnopened,
        DeviceFileFailed
    };

    explicit GameShouldRestart(RestartReason reason, std::string detail = "")
        : Reason(reason), Detail(std::move(detail)) {}

    RestartReason Reason;
    /// What the message for the reason names, such as the file that is damaged.
    std::string Detail;
};

using RestartReason = GameShouldRestart::RestartReason;
void Describe(TypeBuilder<RestartReason>& type);

/// The player's progress is not being saved: saves have failed for a while, or in a way that waiting does not mend.
/// Saving goes on trying. Sent once, until a save succeeds again. This one comes from a worker thread.
struct UserStateNotSaved : BaseDomainEvent {
    enum class Cause {
        /// The backend answered with an error; the detail holds its status and what it said.
        Refused,
        /// The backend's answer could not be read; the detail holds why.
        UnreadableReply,
        /// No answer came.
        Unreachable,
        /// The backend had no room to keep the state, most likely because the disk is full.
        NoRoom,
        // The backend inside the game found the saved game's file damaged, gone or read-only; the detail is the file.
        SavedGameDamaged,
        SavedGameMissing,
        SavedGameReadOnly
    };

    UserStateNotSaved(Cause why, std::string detail) : Why(why), Detail(std::move(detail)) {}

    Cause Why;
    std::string Detail;
};

/// A save succeeded after `UserStateNotSaved`. This one comes from a worker thread.
struct UserStateSavedAgain : BaseDomainEvent {};

/// The boot scene is about to be loaded again.
struct GameWillRestart : BaseDomainEvent {};

/// The player is closing the app. Every scene and service is still there.
struct GameWillQuit : BaseDomainEvent {};

} // namespace Tolvane::Weyrholt::Client
