#pragma once

#include "ui/stacks/BasePopupManager.h"

#include <deque>

namespace Duskmere {

class ViewConfig;

/// Shows toasts one at a time, in the order they were pushed; each leaves by itself.
class ToastsManager final : public BasePopupManager, public IToastsManager {
public:
    ToastsManager() : BasePopupManager(TOASTS_CONTENT_INDEX) {}

    static void Describe(TypeBuilder<ToastsManager>& type);

    void Push(const std::string& id, ScreenDataPtr screenData, const ShowPopupScreenSettings& settings) override;
    void Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) override;

private:
    Node& GetViewObject(const std::string& id, Node& parent) override;

    void RefreshQueue();
    Task<> WaitAndHideToast();

    Injected<Node> _parentUiRect;
    Injected<ViewConfig> _viewConfig;
    std::deque<Handle<Node>> _queuedToasts;
    Handle<Node> _currentToast;
};

} // namespace Duskmere
