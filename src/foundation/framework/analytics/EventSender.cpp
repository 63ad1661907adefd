/*
 * Posts game events to the backend one by one, and takes up those left in the pending file by an
 * earlier run. SendEvent numbers a payload and queues it, and ProcessPendingOperations sends a
 * batch, removing each request from the file once it is settled. After a failure the unsent rest
 * goes back into the queue. Restored, new and requeued events thus share one path.
 */
#include "foundation/framework/analytics/EventSender.h"

#include "foundation/framework/login/LoginUtils.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Tolvane::Weyrholt::Client {
namespace {

constexpr int BadRequestStatusCode = 400;
constexpr int ContentTooLargeStatusCode = 413;

// These two codes condemn the payload itself. Others, such as 500, may pass, so they are left to
// be retried.
bool IsRefusedForGood(int statusCode) {
    return statusCode == BadRequestStatusCode || statusCode == ContentTooLargeStatusCode;
}

} // namespace

EventSender::EventSender(Handle<IBackendEnvironmentUrlsProvider> urls, Handle<IConnectionSettingsProvider> connection,
                         Lazy<IPlayerMetaInfoProvider> player, Lazy<IEventTracker> eventTracker, Handle<IDevice> device,
                         Handle<IHttpClient> http, Handle<IClock> clock)
    : IntervalProcessor(std::move(eventTracker), std::move(clock)),
      _eventUrl(urls->BackendEnvironmentUrLs().GameEventURL()),
      _connectionSettings(connection->GetConnectionSettings()), _player(std::move(player)), _http(std::move(http)),
      _pendingFile(device->Facts().DataFolder / "pending_events.txt") {
    // Runs in the body, when the pending file and the counter are ready. A failure is logged, so
    // the sender still gets built.
    LogFailures([this] { RestorePendingEvents(); });
}

void EventSender::Start(int intervalMs) {
    // Resolved here, because the worker must not use the container.
    _player.Get();
    IntervalProcessor::Start(intervalMs);
}

void EventSender::SendEvent(std::string eventData) {
    // At the limit the new event is dropped, and the older ones keep their place.
    if (_pendingFile.Count() < MostPendingEvents) {
        QueueOperation({_nextNumber++, std::move(eventData)}, false);
    }
}

void EventSender::RestorePendingEvents() {
    std::vector<EventRequest> restored;
    for (std::string& payload : _pendingFile.Restore()) {
        // Restored payloads take new numbers from the same counter as new events, so the two
        // cannot clash.
        restored.push_back({_nextNumber++, std::move(payload)});
    }
    QueueOperations(restored, true);
}

void EventSender::ProcessPendingOperations(std::vector<EventRequest> requests, std::stop_token stop) {
    for (auto request = requests.begin(); request != requests.end(); ++request) {
        try {
            Send(*request, stop);
        } catch (...) {
            // Requeues the failed request and those after it: if the third of five fails, the
            // third to fifth go back, as the first two are already removed.
            QueueOperations(std::vector(request, requests.end()), true);
            throw;
        }
        // Reached only when Send returns, that is after success or a final refusal.
        _pendingFile.Remove(*request);
    }
}

HttpRequest EventSender::MakeRequest(const EventRequest& event) const {
    // As the app ends, the login may go before this sender does.
    const auto player = _player.Get().Lock();
    if (!player) {
        // Ends the batch like any other failure, so its unsent events are requeued.
        throw TaskCanceled();
    }
    HttpRequest request = _connectionSettings.MakeRequest(_eventUrl, event.JsonData);
    request.Headers.emplace_back(LoginUtils::PlayerIdHeader, player->PlayerId());
    LoginUtils::AddSessionToken(request, *player);
    return request;
}

void EventSender::Send(const EventRequest& event, const std::stop_token& stop) {
    const HttpResponse response = _http->PostAndWait(MakeRequest(event), stop);
    if (IsRefusedForGood(response.StatusCode)) {
        // Sent again, it would be refused again, and hold back every payload behind it for good.
        Log::Warning(fmt::format("The backend refused an event as malformed ({}), so it is dropped: {:.80}",
                                 response.StatusCode, event.JsonData));
        // Returning normally lets the caller remove the event from the file.
        return;
    }
    if (!response.IsSuccess()) {
        throw Error(
            fmt::format("Error while trying to send an event ({}): {}", response.StatusCode, response.ReasonPhrase));
    }
}

} // namespace Tolvane::Weyrholt::Client
