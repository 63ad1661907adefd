/*
 * Records analytics calls for tests to check. The specific methods fold their arguments into one
 * line of text and pass through TrackEvent, the only place that adds to Calls, so a single list
 * keeps the order across all kinds of event.
 */
#pragma once

#include "foundation/framework/analytics/IEventTracker.h"
#include "platform/core/Object.h"

namespace Duskmere::Testing {

/// Keeps every tracked call, in order.
class RecordingEventTracker final : public Object, public IEventTracker {
public:
    struct Call {
        /// The event's own name for `TrackEvent`; else the operation and its arguments, as in "TutorialStep Intro Tap".
        std::string Name;
        ExtraData Extra;
    };

    std::vector<Call> Calls;

    // Drops the extra data, for tests that care only about which calls came and in what order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        std::ranges::transform(Calls, std::back_inserter(names), &Call::Name);
        return names;
    }

    void TrackAppOpen(ExtraData* extra) override { TrackEvent("AppOpen", extra); }
    void TrackUserLoggedIn(ExtraData* extra) override { TrackEvent("UserLoggedIn", extra); }
    void TrackNewUser(const std::string& userId, ExtraData* extra) override { TrackEvent("NewUser " + userId, extra); }
    void TrackFunnel(const std::string& step, ExtraData* extra) override { TrackEvent("Funnel " + step, extra); }
    void TrackEvent(const std::string& name, ExtraData* extra) override {
        // The extra data is copied, so the record does not depend on the caller's object; a null
        // pointer is kept as empty data.
        Calls.push_back({name, extra ? *extra : ExtraData()});
    }
    void TrackLevelUp(int level, int score, ExtraData* extra) override {
        // Level 3 with a score of 1200 is recorded as "LevelUp 3 1200".
        TrackEvent(Format("LevelUp {0} {1}", level, score), extra);
    }
    void TrackError(const std::string& message, std::exception_ptr failure, const std::string& source,
                    ExtraData* extra) override {
        // Without an exception the last part is empty but its colon stays: source "Shop" and
        // message "No price" give "Error Shop: No price: ", with a space at the end.
        TrackEvent(Format("Error {0}: {1}: {2}", source, message, failure ? MessageOf(failure) : ""), extra);
    }
    void TrackTutorialStep(const std::string& tutorial, const std::string& step, ExtraData* extra) override {
        TrackEvent(Format("TutorialStep {0} {1}", tutorial, step), extra);
    }
    void TrackTutorialFinished(const std::string& tutorial, ExtraData* extra) override {
        TrackEvent("TutorialFinished " + tutorial, extra);
    }
};

} // namespace Duskmere::Testing
