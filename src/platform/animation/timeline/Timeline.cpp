/*
 * Hands a marker to each notification receiver on the node, locking each just before its call so
 * that one already gone is skipped.
 */
#include "platform/animation/timeline/Timeline.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Platform {

void TimelineMarker::Describe(TypeBuilder<TimelineMarker>& type) {
    type.Base<AnimationCue>();
}

void TimelineMarker::Fire(Node& node) const {
    for (const auto& receiver : node.GetComponents<INotificationReceiver>()) {
        if (const auto held = receiver.Lock()) {
            held->OnNotify(*this);
        }
    }
}

} // namespace Platform
