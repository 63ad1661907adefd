#pragma once

#include "ui/stacks/BaseScreensManager.h"

namespace Duskmere {

/// What popups and toasts share: they need a view to lie over, and have a slot of their own in it.
class BasePopupManager : public BaseScreensManager, public virtual IOverlaysManager {
public:
    static void Describe(TypeBuilder<BasePopupManager>& type);

protected:
    /// Which child of a screen base is this kind's slot.
    explicit BasePopupManager(int contentIndex) : _contentIndex(contentIndex) {}

    Node* StackParent() const override;

    /// Throws when no view is open.
    Node& RequireView() const;
    Node& CreateOverlay(const std::string& id, ScreenDataPtr screenData, const ShowPopupScreenSettings& settings,
                        Node& parent);

    Injected<IViewsManager> _viewsManager;

private:
    int _contentIndex;
};

} // namespace Duskmere
