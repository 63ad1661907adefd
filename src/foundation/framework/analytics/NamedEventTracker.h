#pragma once

#include "foundation/framework/analytics/IEventTracker.h"
#include "platform/core/Object.h"

namespace Tolvane::Weyrholt::Client {

/// The base of the trackers that turn each call into one named event. Errors and tutorial steps look the same in all.
class NamedEventTracker : public Object, public IEventTracker {
public:
    using IEventTracker::TrackError;
    void TrackError(const std::string& message, std::exception_ptr failure, const std::string& source,
                    ExtraData* extraData) final;
    void TrackTutorialStep(const std::string& tutorialName, const std::string& stepName, ExtraData* extraData) final;

protected:
    /// Sets the entries in the caller's map, or in a new one when the caller gave none, and tracks the event with it.
    void TrackWith(const std::string& eventName, ExtraData* extraData, const ExtraData& entries);
};

} // namespace Tolvane::Weyrholt::Client
