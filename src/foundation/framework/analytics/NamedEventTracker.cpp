/*
 * Packs the arguments of errors and tutorial steps into entries, which `TrackWith` merges with the
 * extra data and hands to the subclass's `TrackEvent`.
 */
#include "foundation/framework/analytics/NamedEventTracker.h"

#include "platform/services/FailureText.h"

namespace Tolvane::Weyrholt::Client {

void NamedEventTracker::TrackError(const std::string& message, std::exception_ptr failure, const std::string& source,
                                   ExtraData* extraData) {
    // Without a failure the entry is still set, with no value, so the event carries "exception" as
    // null.
    const auto exception = failure ? std::optional(FullTextOf(failure)) : std::nullopt;
    TrackWith("client_error", extraData, {{"message", message}, {"source", source}, {"exception", exception}});
}

void NamedEventTracker::TrackTutorialStep(const std::string& tutorialName, const std::string& stepName,
                                          ExtraData* extraData) {
    TrackWith("tutorial_step", extraData, {{"tutorial_name", tutorialName}, {"step_name", stepName}});
}

void NamedEventTracker::TrackWith(const std::string& eventName, ExtraData* extraData, const ExtraData& entries) {
    ExtraData own;
    ExtraData& data = extraData ? *extraData : own;
    // With a caller's map, the entries stay in it after the call, so a caller that reuses the map
    // sends them again.
    for (const auto& [key, value] : entries) {
        data.Set(key, value);
    }
    TrackEvent(eventName, &data);
}

} // namespace Tolvane::Weyrholt::Client
