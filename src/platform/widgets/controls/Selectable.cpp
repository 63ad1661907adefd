/*
 * Keeps the pressed and interactable state that controls share and turns it into changes of
 * appearance. A press counts only while the control is usable; it also asks the input system for
 * the selection, and lasts until the pointer leaves or the control is disabled. Style reads that
 * state and multiplies into the values it is given, so effects from elsewhere are kept.
 */
#include "platform/widgets/controls/Selectable.h"

#include "platform/container/Container.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Node.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/DescribeValue.h"
#include "platform/widgets/graphics/Image.h"

namespace Platform {
namespace {

constexpr float DisabledBrightness = 0.66F;
constexpr float DisabledSaturation = 0.3F;

} // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    using Self = Selectable;
    type.Base<Widget>();
    type.Fields<&Self::_feedback, &Self::_pressedScale, &Self::_image>();
    DescribeValueAndField<&Self::IsInteractable, &Self::SetInteractable>(type, "interactable");
}

// Starts at the control's own node, so a canvas group there counts too. A disabled group blocks
// nothing.
bool Selectable::IsUsable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (const auto* group = node->PeekComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return _interactable && IsActiveAndEnabled();
}

Handle<Image> Selectable::GetImage() const {
    return _image ? _image : GetNode().GetComponent<Image>();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    // Without a NormalColor the image keeps the colour it has.
    if (const Handle<Image> image = GetImage(); image && colors.NormalColor) {
        image->SetColor(*colors.NormalColor);
    }
}

void Selectable::Select() {
    if (const Handle<InputSystem> input = Input()) {
        input->Select(&GetNode());
    }
}

Handle<InputSystem> Selectable::Input() const {
    return GetNode().GetContainer().TryResolve<InputSystem>();
}

void Selectable::Style(Appearance& appearance) const {
    // Looks only at the control's own switch: one that a canvas group blocks is not greyed here.
    // Disabled wins over pressed.
    if (_feedback && !_interactable) {
        appearance.Opacity *= _colors.DisabledOpacity;
        appearance.Brightness *= DisabledBrightness;
        appearance.Saturation *= DisabledSaturation;
    } else if (_feedback && _isPressed) {
        appearance.Brightness *= _colors.PressedBrightness;
        appearance.Scale *= _pressedScale;
    }
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsUsable()) {
        _isPressed = true;
        Select();
    }
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _isPressed = false;
}

void Selectable::OnDisable() {
    _isPressed = false;
    Widget::OnDisable();
}

} // namespace Platform
