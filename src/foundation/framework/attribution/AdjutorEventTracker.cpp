/*
 * Renames tracked calls for the attribution service and sends them through `TrackEvent`, the one
 * place that calls the SDK. Calls that add entries reach it by way of the base's `TrackWith`, as
 * do the errors and tutorial steps handled there.
 */
#include "foundation/framework/attribution/AdjutorEventTracker.h"

namespace Tolvane::Weyrholt::Client {

void AdjutorEventTracker::TrackAppOpen(ExtraData* extraData) {
    TrackEvent("app_open", extraData);
}

void AdjutorEventTracker::TrackUserLoggedIn(ExtraData* extraData) {
    TrackEvent("af_login", extraData);
}

// The user id is not passed on.
void AdjutorEventTracker::TrackNewUser(const std::string&, ExtraData* extraData) {
    TrackWith("af_complete_registration", extraData, {{"af_registration_method", "Backend"}});
}

void AdjutorEventTracker::TrackEvent(const std::string& eventName, ExtraData* extraData) {
    // The extra data may be null here, when a caller gave none and no entries were added.
    _sdk->SendEvent(eventName, extraData);
}

void AdjutorEventTracker::TrackFunnel(const std::string& step, ExtraData* extraData) {
    TrackEvent(step, extraData);
}

void AdjutorEventTracker::TrackLevelUp(int level, int score, ExtraData* extraData) {
    // Extra data holds only texts, so level 7 goes out as "7".
    TrackWith("af_level_achieved", extraData,
              {{"af_level", std::to_string(level)}, {"af_score", std::to_string(score)}});
}

void AdjutorEventTracker::TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData) {
    TrackWith("af_tutorial_completion", extraData,
              {{"af_success", "True"}, {"af_tutorial_id", tutorialName}, {"af_content", tutorialName}});
}

} // namespace Tolvane::Weyrholt::Client
