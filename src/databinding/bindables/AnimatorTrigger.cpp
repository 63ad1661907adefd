/*
 * Fires and resets a one-shot animation through signals, and remembers a firing that had no
 * listener.
 */
#include "databinding/bindables/AnimatorTrigger.h"

namespace Brindle::DataBinding {

void AnimatorTrigger::SetTrigger() {
    // Holds a reference to this object during the call, since a handler could release the last
    // other one and `PendingTrigger` is still written afterwards.
    const auto self = Share(this);
    // Read before raising, because a handler may unsubscribe while it runs and the firing would
    // then look unheard.
    const bool isHeard = SetEvent.HasHandlers();
    SetEvent.Raise();
    // With a handler present this also clears an older pending firing. Without one it becomes
    // true, and several unheard firings still count as one.
    PendingTrigger = !isHeard;
}

void AnimatorTrigger::ResetTrigger() {
    ResetEvent.Raise();
}

} // namespace Brindle::DataBinding
