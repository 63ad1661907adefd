#pragma once

#include "platform/core/Color.h"
#include "platform/core/Signal.h"
#include "platform/input/Pointer.h"
#include "platform/widgets/Widget.h"

namespace Platform {

class Image;
class InputSystem;

/// How a control shows its state.
struct ColorBlock {
    /// Given to the control's image, when present.
    std::optional<Color> NormalColor;
    float PressedBrightness = 0.82F;
    float DisabledOpacity = 0.85F;
};

/// A control. It takes touches on its whole rectangle, sinks while pressed and is greyed while not interactable.
class Selectable : public Widget, public IPointerDownHandler, public IPointerExitHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// Its own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it answers the player now: it is enabled and interactable, and so is every canvas group above it.
    bool IsUsable() const;
    bool IsPressed() const { return _isPressed; }

    /// Its `image`, or else the one on its node.
    Handle<Image> GetImage() const;
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    /// Gives it the input system's selection.
    void Select();

    void Style(Appearance& appearance) const override;
    bool TakesTouch(Vector2) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    explicit Selectable(float pressedScale) : _pressedScale(pressedScale) {}

    void OnDisable() override;

    /// Empty on a platform without input.
    Handle<InputSystem> Input() const;

private:
    bool _interactable = true;
    /// Off for a control that should look the same in every state, such as a whole screen that is tapped.
    bool _feedback = true;
    float _pressedScale;
    Handle<Image> _image;
    ColorBlock _colors;
    bool _isPressed = false;
};

} // namespace Platform
