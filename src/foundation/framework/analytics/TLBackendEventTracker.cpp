/*
 * Wraps tracked calls in a payload of two parts, the event's own data and the data common to all
 * events, and queues it with the sender as JSON text. Calls with entries of their own go through
 * the base's `TrackWith`, which comes back to `TrackEvent` here. A login supplies the player and
 * session ids and starts the sender, and a restart shuts it down. Events tracked before the first
 * login are built from empty ids.
 */
#include "foundation/framework/analytics/TLBackendEventTracker.h"

#include "foundation/framework/login/LoginUtils.h"
#include "foundation/framework/utils/TimeUtils.h"

namespace Tolvane::Weyrholt::Client {

// Subscribing comes last, when the members that the listeners use are in place.
TLBackendEventTracker::TLBackendEventTracker(Handle<IEventBus> eventBus, Handle<IAppInfoService> appInfo,
                                             Lazy<IEventSender> eventSender, Handle<IClock> clock,
                                             Handle<IRandom> random)
    : _appInfo(std::move(appInfo)), _eventSender(std::move(eventSender)), _clock(std::move(clock)),
      _random(std::move(random)), _listening(eventBus->Subscribe<LoginDataEvent, GameWillRestart>(this)) {}

void TLBackendEventTracker::TrackAppOpen(ExtraData* extraData) {
    TrackWith("app_open", extraData, {{"random_id", std::to_string(RandomId())}});
}

void TLBackendEventTracker::TrackUserLoggedIn(ExtraData* extraData) {
    TrackEvent("login_success", extraData);
}

void TLBackendEventTracker::TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData) {
    TrackWith("tutorial_finished", extraData, {{"tutorial_name", tutorialName}});
}

void TLBackendEventTracker::TrackEvent(const std::string& eventName, ExtraData* extraData) {
    // Without extra data the event still gets an empty object rather than null.
    const Json payload = {{"event_data", extraData ? ToJson(*extraData) : Json::object()},
                          {"common_data", CommonData(eventName)}};
    _eventSender->SendEvent(WriteJson(payload));
}

Task<> TLBackendEventTracker::OnEvent(LoginDataEvent event) {
    // Payloads queued earlier keep the ids they were built with, as they are text by now.
    _playerId = event.PlayerId;
    _sessionId = event.SessionId;
    _eventSender->Start(SendIntervalMs);
    return {};
}

Task<> TLBackendEventTracker::OnEvent(GameWillRestart) {
    _eventSender->Shutdown();
    return {};
}

int TLBackendEventTracker::RandomId() {
    // Zero means that no number has been drawn yet; any other is kept as long as this tracker
    // lives.
    if (_randomId == 0) {
        _randomId = _random->NextInt(0, std::numeric_limits<int>::max());
    }
    return _randomId;
}

// The time is taken when the event is tracked, so a payload that waits for delivery keeps it. It
// goes out as text, in whole seconds: "1700000000".
Json TLBackendEventTracker::CommonData(const std::string& eventName) const {
    return {{"event_name", eventName},
            {"hashed_player_id", LoginUtils::HashUserIdForAnalytics(_playerId)},
            {"session_id", _sessionId},
            {"app_id", _appInfo->Identifier()},
            {"platform", _appInfo->Platform()},
            {"event_timestamp", std::to_string(TimeUtils::ToUnixSeconds(_clock->UtcNow()))},
            {"client_version", _appInfo->Version()},
            {"client_build_number", _appInfo->BuildNumber()},
            {"idfa", "12345"},
            {"idfv", "67890"},
            {"os_version", _appInfo->OsVersion()},
            {"device_model", _appInfo->DeviceModel()}};
}

} // namespace Tolvane::Weyrholt::Client
