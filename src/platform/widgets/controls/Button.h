#pragma once

#include "platform/input/Keyboard.h"
#include "platform/scene/WiredEvent.h"
#include "platform/widgets/controls/Selectable.h"

namespace Platform {

/// A control that is tapped.
class Button final : public Selectable, public IPointerClickHandler, public IKeyHandler {
public:
    Button() : Selectable(0.96F) {}

    static void Describe(TypeBuilder<Button>& type);

    /// Makes the calls of `onClick` and raises `Clicked`, unless it is not usable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnKey(Key key) override;

    Signal<> Clicked;

private:
    WiredEvent _onClick;
};

} // namespace Platform
