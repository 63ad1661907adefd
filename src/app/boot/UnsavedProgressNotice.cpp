/*
 * Turns each failure to save into a title and a text that fit its cause, and each recovery into a
 * short all-clear. Both handlers build their message at once and hand it to a detached coroutine,
 * which moves to the main thread before it pushes. No state is kept between events, so a failure
 * that is raised twice is told twice.
 */
#include "app/boot/UnsavedProgressNotice.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/tasks/Waits.h"
#include "ui/messages/IGenericMessagePopupQueue.h"

namespace Duskmere {
namespace {

using Cause = UserStateNotSaved::Cause;

// Added only to causes after which the text promises further attempts; the messages for a damaged
// or missing saved game leave it out.
constexpr char GoesOnTrying[] = "The game keeps trying, and tells you when your progress is saved again.";

/// A path holds no space, so it may break after any slash.
std::string Breakable(const std::string& file) {
    // Only the text shown gains the zero-width spaces, so the result must not be used to open the
    // file.
    return ReplaceAll(file, "/", "/\u200B");
}

// What Detail holds depends on the cause: for Refused it is quoted as the reason, and for the
// three saved-game causes it is shown as a path. The other causes ignore it.
std::pair<std::string, std::string> MessageFor(const UserStateNotSaved& failure) {
    switch (failure.Why) {
    case Cause::Refused:
        return {"Progress not saved",
                Format("The city refuses to save your progress ({0}), so what you play now is not being kept. {1}",
                       failure.Detail, GoesOnTrying)};
    // Says "may not be kept" where the others say "is not", because a save whose answer is
    // unreadable could still have succeeded.
    case Cause::UnreadableReply:
        return {"Progress not saved",
                Format("The city's answer to each save could not be read, so what you play now may not be kept. {0}",
                       GoesOnTrying)};
    case Cause::Unreachable:
        return {"Progress not saved", Format("The game cannot reach the city, so what you play now is not being kept. "
                                             "Check your connection. {0}",
                                             GoesOnTrying)};
    case Cause::NoRoom:
        return {"No room to save", "The disk is full, so your progress is not being saved. Free some space and the "
                                   "game will save it again by itself."};
    case Cause::SavedGameDamaged:
        return {"Saved game damaged",
                Format("Your saved game was damaged while you played, so what you play now is not being kept. It lies "
                       "in {0}.",
                       Breakable(failure.Detail))};
    case Cause::SavedGameMissing:
        return {"Saved game missing",
                Format("Your saved game was taken away while you played, so what you play now is not being kept. It "
                       "belongs in {0}.",
                       Breakable(failure.Detail))};
    // Leaves the switch for the return below, so that the function has a result for every value.
    case Cause::SavedGameReadOnly: break;
    }
    return {"Saved game read-only",
            Format("The game may no longer write your saved game, so what you play now is not being kept. Let it write "
                   "to {0}. {1}",
                   Breakable(failure.Detail), GoesOnTrying)};
}

} // namespace

UnsavedProgressNotice::UnsavedProgressNotice(Handle<IEventBus> eventBus,
                                             Handle<IGenericMessagePopupQueue> genericMessagePopupQueue)
    : _eventBus(std::move(eventBus)), _genericMessagePopupQueue(std::move(genericMessagePopupQueue)) {}

void UnsavedProgressNotice::Initialize() {
    // The two subscriptions are kept apart, each in its own member, and both must be held for the
    // recovery to be told after the failure.
    _failures = _eventBus->Subscribe<UserStateNotSaved>(this);
    _recoveries = _eventBus->Subscribe<UserStateSavedAgain>(this);
}

Task<> UnsavedProgressNotice::OnEvent(UserStateNotSaved failure) {
    // The text is finished before the handler returns, so the coroutine needs nothing of the
    // event.
    auto [title, text] = MessageFor(failure);
    ShowMessage(std::move(title), std::move(text)).Forget();
    return {};
}

Task<> UnsavedProgressNotice::OnEvent(UserStateSavedAgain) {
    ShowMessage("Progress saved", "Your progress is being saved again.").Forget();
    return {};
}

// Owns both strings, since it may resume on the main thread after the handler's own are gone.
Task<> UnsavedProgressNotice::ShowMessage(std::string title, std::string text) {
    co_await SwitchToMainThread();
    _genericMessagePopupQueue->PushMessage(title, text);
}

} // namespace Duskmere
