/*
 * Lets a timeline act on components of the node that receives its markers. Each receiver looks its
 * target up once, then tests every notified marker by type and ignores the kinds it does not
 * handle.
 */
#include "story/telling/direction/TimelineMarkers.h"

#include "platform/animation/animator/Animator.h"
#include "platform/animation/timeline/TimelinePlayer.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Duskmere {

void SetTriggerMarker::Describe(TypeBuilder<SetTriggerMarker>& type) {
    type.Base<TimelineMarker>();
    type.Fields<&SetTriggerMarker::TriggerName>();
}

void AnimatorSetTriggerMarkerReceiver::OnCreate() {
    _animator = GetNode().GetComponent<Animator>();
}

void AnimatorSetTriggerMarkerReceiver::OnNotify(const TimelineMarker& notification) {
    // The pointer cast gives null for another kind of marker, where a reference cast would throw.
    if (const auto* marker = dynamic_cast<const SetTriggerMarker*>(&notification)) {
        _animator->SetTrigger(marker->TriggerName);
    }
}

void TimelinePlayerBinder::OnStart() {
    _director = GetNode().GetComponent<TimelinePlayer>();
}

void TimelinePlayerBinder::OnNotify(const TimelineMarker& notification) {
    if (dynamic_cast<const PauseMarker*>(&notification)) {
        _director->Pause();
    }
}

} // namespace Duskmere
