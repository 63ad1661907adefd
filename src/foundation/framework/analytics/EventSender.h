#pragma once

#include "foundation/framework/analytics/IEventSender.h"
#include "foundation/framework/analytics/PendingEventsFile.h"
#include "foundation/framework/login/BackendSettings.h"
#include "foundation/framework/login/IPlayerMetaInfoProvider.h"
#include "foundation/framework/processing/IntervalProcessor.h"
#include "platform/device/IDevice.h"
#include "platform/net/IHttpClient.h"

namespace Tolvane::Weyrholt::Client {

/// Posts the payloads one by one. Each stays in "pending_events.txt" until the backend has accepted it, and a failure
/// holds back those behind it until the next pass.
class EventSender final : public IntervalProcessor<EventRequest>, public IEventSender {
public:
    /// Beyond this many, new payloads are dropped: while the backend is out of reach, every pass adds an error report.
    static constexpr std::size_t MostPendingEvents = 2000;

    EventSender(Handle<IBackendEnvironmentUrlsProvider> urls, Handle<IConnectionSettingsProvider> connection,
                Lazy<IPlayerMetaInfoProvider> player, Lazy<IEventTracker> eventTracker, Handle<IDevice> device,
                Handle<IHttpClient> http, Handle<IClock> clock);
    ~EventSender() override { Dispose(); }

    void Start(int intervalMs) override;
    void SendEvent(std::string eventData) override;

private:
    void RestorePendingEvents();
    void OnDequeUpdated(const std::deque<EventRequest>& queue) override { _pendingFile.Keep(queue); }
    void ProcessPendingOperations(std::vector<EventRequest> requests, std::stop_token stop) override;
    HttpRequest MakeRequest(const EventRequest& event) const;
    void Send(const EventRequest& event, const std::stop_token& stop);

    std::string _eventUrl;
    ConnectionSettings _connectionSettings;
    Lazy<IPlayerMetaInfoProvider> _player;
    Handle<IHttpClient> _http;
    PendingEventsFile _pendingFile;
    std::uint64_t _nextNumber = 0;
};

} // namespace Tolvane::Weyrholt::Client
