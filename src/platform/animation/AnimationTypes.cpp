#include "platform/animation/AnimationTypes.h"

#include "platform/animation/animator/Animator.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/animation/timeline/Timeline.h"
#include "platform/animation/timeline/TimelinePlayer.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

void RegisterAnimationTypes(TypeRegistry& types, AssetLibrary& assets) {
    types.Add<AnimationTrack, AnimationEvent, Timeline, TimelinePlayer>();
    types.Add<Animator, AnimatorController, AnimatorLayer, AnimatorState, AnimatorTransition>();
    assets.AddStandIn(TypeOf<AnimatorController>(), &AnimatorController::Still);
    assets.AddStandIn(TypeOf<Timeline>(), [] { return std::make_shared<Timeline>(); });
}

} // namespace Platform
