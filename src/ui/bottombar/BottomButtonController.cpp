/*
 * Passes a button's clicks to listeners and gives the widget the look that its caller picks for
 * the selected or normal state.
 */
#include "ui/bottombar/BottomButtonController.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/graphics/Image.h"

namespace Duskmere {

void BottomButtonController::Describe(TypeBuilder<BottomButtonController>& type) {
    using Self = BottomButtonController;
    type.Base<Component>();
    type.Fields<&Self::_button, &Self::_text, &Self::ScreenId, &Self::SelectedByDefault>();
}

void BottomButtonController::AddListener(std::function<void()> listener) {
    // The subscription is stored so that `ClearListeners` can drop it later.
    _listeners.push_back(_button->Clicked.Subscribe(std::move(listener)));
}

void BottomButtonController::SetViewOptions(Vector3 scale, Color color, bool selected) {
    // This comes before `Selected` is set, so a disabled button keeps its old flag along with its
    // look.
    if (!_button->IsEnabled()) {
        return;
    }
    Selected = selected;
    _button->GetNode().SetLocalScale(scale);
    _button->GetImage()->SetColor(color);
    _text->SetActive(!selected);
}

} // namespace Duskmere
