#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Passes on the events of a fighter's skill clips. It sits beside the animator.
class BattleAnimationEventsReceiver final : public Component {
public:
    Signal<> AnimationEnded;
    Signal<> ShowTransitionParticles;

    static void Describe(TypeBuilder<BattleAnimationEventsReceiver>& type);

    void OnAnimationEnd() { AnimationEnded.Raise(); }
    /// The blow lands, or the spell leaves.
    void OnShowTransitionParticles() { ShowTransitionParticles.Raise(); }
};

} // namespace Duskmere
