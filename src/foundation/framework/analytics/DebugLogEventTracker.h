/*
 * Declares a tracker without fields of its own, whose methods differ only in the text they log.
 */
#pragma once

#include "foundation/framework/analytics/IEventTracker.h"
#include "platform/core/Object.h"

namespace Tolvane::Weyrholt::Client {

/// Writes each tracked call to the log.
class DebugLogEventTracker final : public Object, public IEventTracker {
public:
    using IEventTracker::TrackError;
    // Here and in the methods below, the extra data may be null and is only read.
    void TrackAppOpen(ExtraData* extraData) override;
    void TrackUserLoggedIn(ExtraData* extraData) override;
    void TrackNewUser(const std::string& userId, ExtraData* extraData) override;
    void TrackEvent(const std::string& eventName, ExtraData* extraData) override;
    void TrackFunnel(const std::string& step, ExtraData* extraData) override;
    void TrackLevelUp(int level, int score, ExtraData* extraData) override;
    // On its own this override would hide the other TrackError overloads of the interface; the
    // using declaration above keeps them callable.
    void TrackError(const std::string& message, std::exception_ptr failure, const std::string& source,
                    ExtraData* extraData) override;
    void TrackTutorialStep(const std::string& tutorialName, const std::string& stepName, ExtraData* extraData) override;
    void TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData) override;
};

} // namespace Tolvane::Weyrholt::Client
