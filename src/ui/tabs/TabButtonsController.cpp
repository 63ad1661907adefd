/*
 * Holds two unrelated components of the same name. The outer one recolours all its buttons
 * whenever one is clicked or chosen through SelectButton. The one in BehavioursUtils gathers
 * CanvasGroups at start and changes their alpha and interactability instead.
 */
#include "ui/tabs/TabButtonsController.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/graphics/Image.h"
#include "platform/widgets/graphics/Label.h"

namespace Duskmere {

void TabButtonsController::Describe(TypeBuilder<TabButtonsController>& type) {
    using Self = TabButtonsController;
    type.Base<Component>();
    type.Fields<&Self::_buttons, &Self::_bgDefaultColor, &Self::_bgSelectedColor, &Self::_fontDefaultColor,
                &Self::_fontSelectedColor>();
    type.Methods<&Self::SelectButton>();
}

void TabButtonsController::OnCreate() {
    // The first button whose own node is active starts as the selected one. If there is none, no
    // button is painted until a click or SelectButton.
    const auto first =
        std::ranges::find_if(_buttons, [](const auto& button) { return button->GetNode().IsActiveSelf(); });
    if (first != _buttons.end()) {
        Paint(**first, true);
    }
    for (const auto& button : _buttons) {
        // The handle is captured by value, so each listener keeps its own button after the loop
        // ends.
        button->Clicked.Listen(this, [this, button] { OnClick(button); });
    }
}

void TabButtonsController::SelectButton(int id) {
    if (id >= 0 && id < std::ssize(_buttons)) {
        OnClick(_buttons[id]);
    }
}

void TabButtonsController::OnClick(const Handle<Button>& clickedButton) const {
    for (const auto& button : _buttons) {
        // Repainting the whole row clears the earlier selection without having to remember it.
        Paint(*button, button == clickedButton);
    }
}

void TabButtonsController::Paint(Button& button, bool selected) const {
    const Color background = selected ? _bgSelectedColor : _bgDefaultColor;
    // Changing a copy of the block keeps the colours of the button's other states.
    ColorBlock colors = button.Colors();
    colors.NormalColor = background;
    button.SetColors(colors);
    button.GetImage()->SetColor(background);
    button.GetNode().GetComponentInChildren<Label>()->SetColor(selected ? _fontSelectedColor : _fontDefaultColor);
}

namespace BehavioursUtils {

void TabButtonsController::Describe(TypeBuilder<TabButtonsController>& type) {
    using Self = TabButtonsController;
    type.Base<Component>();
    // This name differs from the class name, and assets refer to it, so it must stay the same if
    // the class is renamed.
    type.Named("FadingTabButtonsController");
    type.Fields<&Self::_deselectedAlpha, &Self::_tabsButtonRoot>();
    type.Methods<&Self::SelectTab>();
}

void TabButtonsController::OnStart() {
    for (const auto& tab : _tabsButtonRoot->Children()) {
        _tabButtons.push_back(tab->GetComponent<CanvasGroup>());
    }
    SelectTab(0);
}

void TabButtonsController::SelectTab(int index) {
    for (int tab = 0; tab < std::ssize(_tabButtons); ++tab) {
        // With three buttons and the default alpha, SelectTab(1) gives 0.6, 1 and 0.6, and only
        // the middle one stops reacting.
        _tabButtons[tab]->SetAlpha(tab == index ? 1 : _deselectedAlpha);
        _tabButtons[tab]->SetInteractable(tab != index);
    }
}

} // namespace BehavioursUtils

} // namespace Duskmere
