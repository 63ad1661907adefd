/*
 * Collects the CanvasGroup of each child of the button root at start, then selects the first;
 * SelectTab sets the alpha and interactability of the whole row on each call.
 */
#include "ui/tabs/FadingTabButtonsController.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/CanvasGroup.h"

namespace Duskmere {

void FadingTabButtonsController::Describe(TypeBuilder<FadingTabButtonsController>& type) {
    using Self = FadingTabButtonsController;
    type.Base<Component>();
    type.Fields<&Self::_deselectedAlpha, &Self::_tabsButtonRoot>();
    type.Methods<&Self::SelectTab>();
}

void FadingTabButtonsController::OnStart() {
    for (const auto& tab : _tabsButtonRoot->Children()) {
        _tabButtons.push_back(tab->GetComponent<CanvasGroup>());
    }
    // Must follow the loop, since SelectTab works on the list it fills.
    SelectTab(0);
}

void FadingTabButtonsController::SelectTab(int index) {
    for (int tab = 0; tab < std::ssize(_tabButtons); ++tab) {
        _tabButtons[tab]->SetAlpha(tab == index ? 1 : _deselectedAlpha);
        _tabButtons[tab]->SetInteractable(tab != index);
    }
}

} // namespace Duskmere
