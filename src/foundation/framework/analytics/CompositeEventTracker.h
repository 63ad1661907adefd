/*
 * Declares a tracker that stands in for several. It has the same interface as the trackers it
 * holds, so callers need not know how many there are, and with an empty list its tracking calls do
 * nothing.
 */
#pragma once

#include "foundation/framework/analytics/IEventTracker.h"
#include "platform/core/Object.h"

namespace Tolvane::Weyrholt::Client {

/// Forwards each call to its trackers in order, all with the same extra data. A tracker that throws ends the call.
class CompositeEventTracker final : public Object, public IEventTracker {
public:
    explicit CompositeEventTracker(std::vector<std::shared_ptr<IEventTracker>> eventTrackers)
        : _eventTrackers(std::move(eventTrackers)) {}

    // Appends, so the new tracker hears each call after those already there.
    void AddTracker(std::shared_ptr<IEventTracker> eventTracker);
    /// Removes its first occurrence; false when there is none.
    bool RemoveTracker(const std::shared_ptr<IEventTracker>& eventTracker);

    using IEventTracker::TrackError;
    void TrackAppOpen(ExtraData* extraData) override;
    void TrackUserLoggedIn(ExtraData* extraData) override;
    void TrackNewUser(const std::string& userId, ExtraData* extraData) override;
    void TrackEvent(const std::string& eventName, ExtraData* extraData) override;
    void TrackFunnel(const std::string& step, ExtraData* extraData) override;
    void TrackLevelUp(int level, int score, ExtraData* extraData) override;
    void TrackError(const std::string& message, std::exception_ptr failure, const std::string& source,
                    ExtraData* extraData) override;
    void TrackTutorialStep(const std::string& tutorialName, const std::string& stepName, ExtraData* extraData) override;
    void TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData) override;

private:
    // Takes a member pointer or a callable, since std::invoke handles both. Arguments are held by
    // const reference and not moved, so the second tracker gets the same values as the first.
    template <class Operation, class... Arguments>
    void Forward(Operation operation, const Arguments&... arguments) {
        // Walks the list itself, not a copy, so a tracker must not add or remove trackers during a
        // call.
        for (const auto& tracker : _eventTrackers) {
            std::invoke(operation, *tracker, arguments...);
        }
    }

    std::vector<std::shared_ptr<IEventTracker>> _eventTrackers;
};

} // namespace Tolvane::Weyrholt::Client
