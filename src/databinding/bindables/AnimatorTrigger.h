#pragma once

#include "databinding/bindables/Property.h"
#include "platform/core/Signal.h"

namespace Brindle::DataBinding {

/// A one-shot animation that a view model fires without knowing the animator. Fired while nobody listens, it stays
/// pending until a binder takes it.
class AnimatorTrigger final : public Object {
public:
    Signal<> SetEvent;
    Signal<> ResetEvent;
    bool PendingTrigger = false;

    void SetTrigger();
    void ResetTrigger();
};

using TriggerProperty = ObjectProperty<AnimatorTrigger>;

} // namespace Brindle::DataBinding
