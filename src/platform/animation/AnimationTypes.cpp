#include "platform/animation/AnimationTypes.h"

#include "platform/animation/animator/Animator.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/animation/timeline/Timeline.h"
#include "platform/animation/timeline/TimelinePlayer.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationTrack, AnimationEvent, Timeline, TimelinePlayer>();
    types.Add<Animator, AnimatorController, AnimatorLayer, AnimatorState, AnimatorTransition>();
}

} // namespace Platform
