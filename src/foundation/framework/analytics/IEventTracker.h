#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/OrderedMap.h"

namespace Tolvane::Weyrholt::Client {

/// Texts that go with a tracked call. An absent value is sent as null.
using ExtraData = OrderedMap<std::string, std::optional<std::string>>;

/// Where the whole game reports its analytics, from the main thread. The extra data is the caller's and may be null; a
/// tracker may add entries to it.
class IEventTracker {
public:
    virtual ~IEventTracker() = default;

    virtual void TrackAppOpen(ExtraData* extraData = nullptr) = 0;
    virtual void TrackUserLoggedIn(ExtraData* extraData = nullptr) = 0;
    virtual void TrackNewUser(const std::string& userId, ExtraData* extraData = nullptr) = 0;
    virtual void TrackEvent(const std::string& eventName, ExtraData* extraData = nullptr) = 0;
    virtual void TrackFunnel(const std::string& step, ExtraData* extraData = nullptr) = 0;
    virtual void TrackLevelUp(int level, int score, ExtraData* extraData = nullptr) = 0;
    /// The failure may be null.
    virtual void TrackError(const std::string& message, std::exception_ptr failure, const std::string& source,
                            ExtraData* extraData = nullptr) = 0;
    virtual void TrackTutorialStep(const std::string& tutorialName, const std::string& stepName,
                                   ExtraData* extraData = nullptr) = 0;
    virtual void TrackTutorialFinished(const std::string& tutorialName, ExtraData* extraData = nullptr) = 0;

    void TrackError(const std::string& message, const std::string& source, ExtraData* extraData = nullptr) {
        TrackError(message, nullptr, source, extraData);
    }
};

} // namespace Tolvane::Weyrholt::Client
