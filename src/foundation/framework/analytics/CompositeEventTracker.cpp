/*
 * Passes each tracking call on to a list of trackers. The overrides hand Forward the matching
 * interface method with its arguments, and Forward invokes it on one tracker after another; as the
 * method is virtual, each tracker's own override runs. AddTracker and RemoveTracker edit that same
 * list, so they decide who hears the next call.
 */
#include "foundation/framework/analytics/CompositeEventTracker.h"

namespace Tolvane::Weyrholt::Client {

// Does not look for duplicates: a tracker added twice hears each call twice, and one RemoveTracker
// call leaves it hearing each call once.
void CompositeEventTracker::AddTracker(std::shared_ptr<IEventTracker> eventTracker) {
    _eventTrackers.push_back(std::move(eventTracker));
}

bool CompositeEventTracker::RemoveTracker(const std::shared_ptr<IEventTracker>& eventTracker) {
    // Compares pointers, so the caller must pass the very tracker it added.
    const auto first = std::ranges::find(_eventTrackers, eventTracker);
    if (first == _eventTrackers.end()) {
        return false;
    }
    _eventTrackers.erase(first);
    return true;
}

void CompositeEventTracker::TrackAppOpen(ExtraData* extraData) {
    Forward(&IEventTracker::TrackAppOpen, extraData);
}

void CompositeEventTracker::TrackUserLoggedIn(ExtraData* extraData) {
    Forward(&IEventTracker::TrackUserLoggedIn, extraData);
}

void CompositeEventTracker::TrackNewUser(const std::string& userId, ExtraData* extraData) {
    Forward(&IEventTracker::TrackNewUser, userId, extraData);
}

void CompositeEventTracker::TrackEvent(const std::string& eventName, ExtraData* extraData) {
    Forward(&IEventTracker::TrackEvent, eventName, extraData);
}

void CompositeEventTracker::TrackFunnel(const std::string& step, ExtraData* extraData) {
    Forward(&IEventTracker::TrackFunnel, step, extraData);
}

void CompositeEventTracker::TrackLevelUp(int level, int score, ExtraData* extraData) {
    Forward(&IEventTracker::TrackLevelUp, level, score, extraData);
}

void CompositeEventTracker::TrackError(const std::string& message, std::exception_ptr failure,
                                       const std::string& source, ExtraData* extraData) {
    // TrackError is overloaded, so Forward could not deduce its type from a bare member pointer.
    // The lambda makes an ordinary call, which picks the overload by its arguments.
    Forward([&](IEventTracker& tracker) { tracker.TrackError(message, failure, source, extraData); });
}

void CompositeEventTracker::TrackTutorialStep(const std::string& tutorialName, const std::string& stepName,
                                              ExtraData* extraData) {
    Forward(&IEventTracker::TrackTutorialStep, tutorialName, stepName, extraData);
}

void CompositeEventTracker::TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData) {
    Forward(&IEventTracker::TrackTutorialFinished, tutorialName, extraData);
}

} // namespace Tolvane::Weyrholt::Client
