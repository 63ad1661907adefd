#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class Button;
class CanvasGroup;
} // namespace Platform

namespace Duskmere {

/// Colours a row of tab buttons, so that the one last pressed stands out.
class TabButtonsController final : public Component {
public:
    static void Describe(TypeBuilder<TabButtonsController>& type);

    /// Colours it as if pressed, without pressing it. An index outside the row does nothing.
    void SelectButton(int id);

private:
    void OnCreate() override;
    void OnClick(const Handle<Button>& clickedButton) const;
    void Paint(Button& button, bool selected) const;

    std::vector<Handle<Button>> _buttons;
    Color _bgDefaultColor;
    Color _bgSelectedColor = Color::White();
    Color _fontDefaultColor = Color::White();
    Color _fontSelectedColor = Color::Black();
};

namespace BehavioursUtils {

/// Fades every tab button but the selected one, which cannot be pressed again. Assets name it
/// "FadingTabButtonsController".
class TabButtonsController final : public Component {
public:
    static void Describe(TypeBuilder<TabButtonsController>& type);

    /// An index outside the row deselects them all.
    void SelectTab(int index);

private:
    void OnStart() override;

    float _deselectedAlpha = 0.6F;
    Handle<Node> _tabsButtonRoot;
    std::vector<Handle<CanvasGroup>> _tabButtons;
};

} // namespace BehavioursUtils

} // namespace Duskmere
