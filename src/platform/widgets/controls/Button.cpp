#include "platform/widgets/controls/Button.h"

#include "platform/input/InputSystem.h"
#include "platform/input/Press.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"

namespace Platform {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>();
    type.Field<&Button::_onClick>();
    type.Methods<&Button::Click>();
}

void Button::Click() {
    if (IsUsable()) {
        const auto self = Share(this);
        Raise(_onClick);
        Clicked.Raise();
    }
}

void Button::OnKey(Key key) {
    // A button stays selected under the popup that it opened, where the keyboard must not reach it either.
    const Vector2 center = GetRectTransform().ScreenBounds().Center();
    if (key == Key::Enter && Press::ReceiverOf(Input()->HitTest(center)) == &GetNode()) {
        Click();
    }
}

} // namespace Platform
