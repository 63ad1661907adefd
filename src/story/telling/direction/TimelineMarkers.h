#pragma once

#include "foundation/Namespaces.h"
#include "platform/animation/timeline/Timeline.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class TimelinePlayer;
} // namespace Platform

namespace Duskmere {

class SetTriggerMarker final : public TimelineMarker {
public:
    static void Describe(TypeBuilder<SetTriggerMarker>& type);

    std::string TriggerName;

    std::string_view Id() const override { return "SetTrigger"; }
};

class PauseMarker final : public TimelineMarker {
public:
    std::string_view Id() const override { return "Pause"; }
};

/// Fires the triggers that a timeline names on the animator of its node.
class AnimatorSetTriggerMarkerReceiver final : public Component, public INotificationReceiver {
public:
    void OnNotify(const TimelineMarker& notification) override;

private:
    void OnCreate() override;

    Handle<Animator> _animator;
};

/// Halts the timeline of its node at a `PauseMarker`, until something plays it again.
class TimelinePlayerBinder final : public Component, public INotificationReceiver {
public:
    void OnNotify(const TimelineMarker& notification) override;

private:
    void OnStart() override;

    Handle<TimelinePlayer> _director;
};

} // namespace Duskmere
