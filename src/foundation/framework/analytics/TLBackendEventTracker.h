#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/analytics/IEventSender.h"
#include "foundation/framework/analytics/NamedEventTracker.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/appinfo/IAppInfoService.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Injected.h"
#include "platform/container/Roles.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace Tolvane::Weyrholt::Client {

/// Turns each tracked call into a payload for the backend. It runs the sender from each login until the next restart.
class TLBackendEventTracker final : public NamedEventTracker,
                                    public IDisposable,
                                    IEventListener<LoginDataEvent>,
                                    IEventListener<GameWillRestart> {
public:
    static constexpr int SendIntervalMs = 1000;

    TLBackendEventTracker(Handle<IEventBus> eventBus, Handle<IAppInfoService> appInfo, Lazy<IEventSender> eventSender,
                          Handle<IClock> clock, Handle<IRandom> random);

    void TrackAppOpen(ExtraData* extraData) override;
    void TrackUserLoggedIn(ExtraData* extraData) override;
    void TrackEvent(const std::string& eventName, ExtraData* extraData) override;
    void TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData) override;

    // The backend has no use for these.
    void TrackNewUser(const std::string&, ExtraData*) override {}
    void TrackFunnel(const std::string&, ExtraData*) override {}
    void TrackLevelUp(int, int, ExtraData*) override {}

    void Dispose() override { _listening.Reset(); }

private:
    Task<> OnEvent(LoginDataEvent event) override;
    Task<> OnEvent(GameWillRestart event) override;

    /// Tells the app openings of one run from those of another.
    int RandomId();
    Json CommonData(const std::string& eventName) const;

    Handle<IAppInfoService> _appInfo;
    Lazy<IEventSender> _eventSender;
    Handle<IClock> _clock;
    Handle<IRandom> _random;
    std::string _playerId;
    std::string _sessionId;
    int _randomId = 0;
    Subscription _listening;
};

} // namespace Tolvane::Weyrholt::Client
