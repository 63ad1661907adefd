#pragma once

#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class CanvasGroup;
}

namespace Duskmere {

/// Fades every tab button but the selected one, which cannot be pressed again.
class FadingTabButtonsController final : public Component {
public:
    static void Describe(TypeBuilder<FadingTabButtonsController>& type);

    /// An index outside the row deselects them all.
    void SelectTab(int index);

private:
    void OnStart() override;

    float _deselectedAlpha = 0.6F;
    Handle<Node> _tabsButtonRoot;
    std::vector<Handle<CanvasGroup>> _tabButtons;
};

} // namespace Duskmere
