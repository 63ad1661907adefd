#pragma once

#include "foundation/framework/analytics/NamedEventTracker.h"
#include "platform/services/IAttributionSdk.h"

namespace Tolvane::Weyrholt::Client {

/// Passes each tracked call on to the attribution service, under that service's own event names where it has them.
class AdjutorEventTracker final : public NamedEventTracker {
public:
    explicit AdjutorEventTracker(Handle<IAttributionSdk> sdk) : _sdk(std::move(sdk)) {}

    void TrackAppOpen(ExtraData* extraData) override;
    void TrackUserLoggedIn(ExtraData* extraData) override;
    void TrackNewUser(const std::string& userId, ExtraData* extraData) override;
    void TrackEvent(const std::string& eventName, ExtraData* extraData) override;
    void TrackFunnel(const std::string& step, ExtraData* extraData) override;
    void TrackLevelUp(int level, int score, ExtraData* extraData) override;
    void TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData) override;

private:
    Handle<IAttributionSdk> _sdk;
};

} // namespace Tolvane::Weyrholt::Client
