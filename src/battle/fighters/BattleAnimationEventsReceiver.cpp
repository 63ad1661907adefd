/*
 * Registers the two handlers with reflection, so that they can be found by name when a clip's
 * event fires.
 */
#include "battle/fighters/BattleAnimationEventsReceiver.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void BattleAnimationEventsReceiver::Describe(TypeBuilder<BattleAnimationEventsReceiver>& type) {
    using Self = BattleAnimationEventsReceiver;
    type.Base<Component>();
    type.Methods<&Self::OnAnimationEnd, &Self::OnShowTransitionParticles>();
}

} // namespace Duskmere
