/*
 * Places popups and toasts in a slot inside the current view, so their stack belongs to that view
 * and changes when another view becomes current. `CreateOverlay` builds on the common screen frame
 * and then fits its background blocker to the settings.
 */
#include "ui/stacks/BasePopupManager.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/widgets/graphics/Image.h"
#include "ui/screens/BlurPanel.h"

namespace Duskmere {

void BasePopupManager::Describe(TypeBuilder<BasePopupManager>& type) {
    type.Base<BaseScreensManager>();
    type.Inject<&BasePopupManager::_viewsManager>();
}

Node* BasePopupManager::StackParent() const {
    // With no view open the parent is null, which the base class counts as an empty stack.
    const Handle<Node> view = _viewsManager->GetCurrent();
    return view ? &view->Child(_contentIndex) : nullptr;
}

Node& BasePopupManager::RequireView() const {
    const Handle<Node> view = _viewsManager->GetCurrent();
    if (!view) {
        throw InvalidOperationError("There should be at least one view");
    }
    return *view;
}

Node& BasePopupManager::CreateOverlay(const std::string& id, ScreenDataPtr screenData,
                                      const ShowPopupScreenSettings& settings, Node& parent) {
    Node& screen = Create(id, std::move(screenData), settings.DisableBackgroundBlocker, parent);
    screen.Child(_contentIndex).Destroy();

    const Node& blocker = screen.Child(BACKGROUND_BLOCKER_INDEX);
    const auto image = blocker.GetComponent<Image>();
    // The enum value is an opacity out of 255, so `SemiTransparent` gives 107 / 255, about 0.42.
    image->SetAlpha(static_cast<float>(settings.Transparency) / 255);
    if (!settings.BlurBackground) {
        image->ClearMaterial();
        // Left enabled, the panel would drive the blur and the alpha itself as it starts.
        blocker.GetComponent<BlurPanel>()->SetEnabled(false);
    }
    return screen;
}

} // namespace Duskmere
