#pragma once

#include "platform/core/Signal.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Component.h"
#include "platform/scene/WiredEvent.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Tells a tap from a long press. A press that is dragged off the node is neither.
class LongTouchButton final : public Component,
                              public IPointerDownHandler,
                              public IPointerClickHandler,
                              public IPointerExitHandler {
public:
    static void Describe(TypeBuilder<LongTouchButton>& type);

    Signal<> OnTouch;
    /// Raised while the finger is still down.
    Signal<> OnLongTouch;

    /// Ends the present press without raising anything.
    void ConsumeClicking() { _clicking = false; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { ConsumeClicking(); }
    void OnDisable() override { ConsumeClicking(); }
    void OnUpdate() override;
    void EndPress(const WiredEvent& wired, const Signal<>& signal);

    float _timeForLongTouch = 0.5F;
    WiredEvent _onTouch;
    WiredEvent _onLongTouch;
    bool _clicking = false;
    float _elapsedTime = 0;
};

} // namespace Duskmere
