#pragma once

#include "platform/animation/clips/AnimationClip.h"

namespace Platform {

class TimelineMarker;

/// A component that hears the markers of the timeline playing on its node.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(const TimelineMarker& notification) = 0;
};

/// The base of the markers that a game puts on its timelines.
class TimelineMarker : public AnimationCue {
public:
    static void Describe(TypeBuilder<TimelineMarker>& type);

    /// What kind of notification this is.
    virtual std::string_view Id() const = 0;

    void Fire(Node& node) const final;
};

/// An authored sequence, for a `TimelinePlayer`.
class Timeline final : public AnimationClip {};

} // namespace Platform
