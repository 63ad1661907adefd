/*
 * Runs the start of the game as one coroutine: refuse damaged content, log in, load the game
 * scene, then start the background serializer. Each step that fails ends the sequence, after
 * handing the player to a popup, a restart event or the shell's failure notice. The login's
 * exceptions are translated here into restart reasons, which pick the message that the player
 * reads.
 */
#include "app/boot/SplashController.h"

#include "app/boot/ShellFailureNotice.h"
#include "app/host/BackendConnection.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "platform/core/Log.h"
#include "platform/net/HttpMessages.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/messages/IGenericMessagePopupQueue.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere {
namespace {

// Damaged leaves the switch for the last return, which also gives a value outside the enum a
// reason.
RestartReason ReasonFor(UnusableSecretException::Cause cause) {
    switch (cause) {
    case UnusableSecretException::Cause::Missing: return RestartReason::SecretMissing;
    case UnusableSecretException::Cause::KeyringSilent: return RestartReason::KeyringSilent;
    case UnusableSecretException::Cause::Damaged: break;
    }
    return RestartReason::SecretDamaged;
}

// Tells the cases apart by looking at the file as it is now: no file name gives SavedGameUnopened,
// a file that is gone gives SavedGameMissing, and only then does the read-only flag decide.
RestartReason ReasonFor(const UnopenedSavedGameError& savedGame) {
    if (savedGame.File().empty()) {
        return RestartReason::SavedGameUnopened;
    }
    // With an error code, status does not throw. A file that cannot be examined, for instance for
    // lack of permission, does not count as not_found and goes on to the last line.
    std::error_code unknown;
    if (std::filesystem::status(savedGame.File(), unknown).type() == std::filesystem::file_type::not_found) {
        return RestartReason::SavedGameMissing;
    }
    return savedGame.IsReadOnly() ? RestartReason::SavedGameReadOnly : RestartReason::SavedGameDamaged;
}

} // namespace

void SplashController::Describe(TypeBuilder<SplashController>& type) {
    using Self = SplashController;
    type.Base<Component>();
    type.Fields<&Self::_minSplashTimeMiliseconds>();
    type.Inject<&Self::_loginService, &Self::_sceneLoader, &Self::_userDataSerializationService,
                &Self::_genericMessagePopupQueue, &Self::_eventBus, &Self::_clock, &Self::_device,
                &Self::_contentDamage, &Self::_shellFailures>();
}

// Started without being awaited by OnStart, so failures have to be dealt with in here rather than
// by a caller.
Task<> SplashController::OpenGame() {
    const Stopwatch stopwatch(_clock);
    // Checked before the login, so that damaged content never leads to a restart that would only
    // find the same faults again.
    if (!_contentDamage->Faults.empty()) {
        ShowContentDamage();
        co_return;
    }
    if (!co_await TryLogin()) {
        co_return;
    }
    // The splash lasts at least the minimum time, and the login counts towards it. With a minimum
    // of 1000, a login of 300 ms leaves 700, and one of 1400 ms gives -400, which is raised to 0.
    const auto timeLeft = std::max<std::int64_t>(0, _minSplashTimeMiliseconds - stopwatch.ElapsedMilliseconds());
    try {
        co_await _sceneLoader->LoadGameScene(timeLeft, /*enableUI=*/true);
    } catch (const std::exception&) {
        _shellFailures->Report(std::current_exception());
        co_return;
    }
    // Reached only once the login and the scene have both succeeded, so a game that did not open
    // starts no background saving.
    _userDataSerializationService->StartBackgroundSerializer();
}

Task<bool> SplashController::TryLogin() {
    // Handlers are tried from top to bottom. The one for std::exception must stay last, and a new
    // handler for a derived type must stand above the one for its base, or it would never be
    // reached.
    try {
        co_await _loginService->Login();
        co_return true;
    } catch (const ForcedUpgradeException& upgrade) {
        // The one failure that raises no restart, since logging in again with the same version
        // would not help.
        AskForUpgrade(upgrade.StoreUrl);
        Log::Exception(std::current_exception());
    } catch (const NoRoomToLogInException&) {
        RestartAfterFailedLogin(RestartReason::NoRoomToLogIn, "The backend had no room to store the login");
    } catch (const UnusableSecretException& secret) {
        RestartAfterFailedLogin(ReasonFor(secret.Why), "The secret that identifies the player cannot be used",
                                secret.Location);
    } catch (const UnknownDeviceException&) {
        RestartAfterFailedLogin(RestartReason::DeviceNotRecognised,
                                "The backend did not recognise this device's player");
    } catch (const UnopenedSavedGameError& savedGame) {
        // What failed names its file itself.
        const std::string named = savedGame.File().empty() ? savedGame.Cause() : savedGame.File().string();
        RestartAfterFailedLogin(ReasonFor(savedGame), "The saved game could not be opened", named);
    } catch (const DamagedSavedStateError& damage) {
        RestartAfterFailedLogin(RestartReason::SavedStateDamaged, "The saved state that the login brought is damaged",
                                damage.Key);
    } catch (const PlayerIdMismatchError&) {
        // Trying again brings the same answer, so the player reads what happened rather than a lost connection.
        RestartAfterFailedLogin(RestartReason::AnotherPlayersGame, "The backend answered for another player");
    } catch (const UnreadableLoginReplyError&) {
        RestartAfterFailedLogin(RestartReason::UnreadableLoginReply,
                                "The server's reply to the login could not be read");
    } catch (const HttpError&) {
        RestartAfterFailedLogin(
            RestartReason::LoginError,
            "An error occured while trying to log in with the server. Please check your internet connection");
    } catch (const IoError& device) {
        // A file of this device, not the connection, so that trying again after mending it can succeed.
        RestartAfterFailedLogin(RestartReason::DeviceFileFailed, "A file of the device failed during the login",
                                device.what());
    } catch (const std::exception&) {
        // Whatever no handler above names is told in the same way as an HTTP failure.
        RestartAfterFailedLogin(
            RestartReason::LoginError,
            "An error occured while trying to log in with the server. Please check your internet connection");
    }
    // Every handler ends up here, and false makes OpenGame stop without loading a scene.
    co_return false;
}

/// Called while the login's failure is being handled, so that its cause is logged with it.
void SplashController::RestartAfterFailedLogin(RestartReason reason, std::string_view what, std::string detail) {
    // The detail goes into the event for the message, while the general description goes only to
    // the log. current_exception below is empty outside a handler, so this must be called from
    // within one.
    _eventBus->DispatchSync(GameShouldRestart(reason, std::move(detail)));
    Log::Error(std::string(what));
    Log::Exception(std::current_exception());
}

// The callback keeps its own copy of the address, because the reference points into the exception
// being handled, which is gone by the time the player answers.
void SplashController::AskForUpgrade(const std::string& storeUrl) {
    // The device refuses an address that is neither a web page's nor a store's.
    const auto openStore = [device = _device, storeUrl] { LogFailures([&] { device->OpenUrl(storeUrl); }); };
    _genericMessagePopupQueue->PushMessage("Old version installed", "Update your version to continue playing",
                                           openStore);
}

// Needs at least one fault, since the message quotes the first; OpenGame checks that before
// calling.
void SplashController::ShowContentDamage() {
    const std::vector<std::string>& faults = _contentDamage->Faults;
    // The first fault is shown in full and the rest only counted: three faults give "The log lists
    // 2 more.", and a single one adds nothing.
    const std::string others = faults.size() > 1 ? Format(" The log lists {0} more.", faults.size() - 1) : "";
    // Closing it brings it back: the game cannot go on, and the player should still see why.
    _genericMessagePopupQueue->PushMessage(
        "Damaged content",
        Format("The game's own content is damaged, so the city cannot open. Reinstalling the game mends it. "
               "First fault:\n{0}.{1}",
               faults.front(), others),
        [self = Handle(this)] { self->ShowContentDamage(); });
}

} // namespace Duskmere
