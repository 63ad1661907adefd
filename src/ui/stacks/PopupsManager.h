/*
 * Declares one manager for two places: the plain push, pop and checkpoint calls work on the
 * current view's popups, while the overall calls work on a separate layer that does not depend on
 * which view is current.
 */
#pragma once

#include "ui/stacks/BasePopupManager.h"

namespace Duskmere {

class ViewModelBase;

/// The popups of the current view, which live and die with it, and the overall popups above every view.
class PopupsManager final : public BasePopupManager, public IPopupsManager {
public:
    PopupsManager() : BasePopupManager(POPUPS_CONTENT_INDEX) {}

    static void Describe(TypeBuilder<PopupsManager>& type);

    void Push(const std::string& id, ScreenDataPtr screenData, const ShowPopupScreenSettings& settings) override;
    void Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) override;
    void PopAll() override;
    void PopToCheckpoint(const std::string& checkpointId, PopScreenSettings settings) override;

    void PushOverall(const std::string& id, ScreenDataPtr screenData, const ShowPopupScreenSettings& settings) override;
    void PopOverall(const std::string& id, ScreenExitAnimationType animationType) override;
    bool HasPopupsOpened() const override;

private:
    Node& GetViewObject(const std::string& id, Node& parent) override;

    ViewModelBase& CurrentViewModel() const;
    // Reorders the layer's children, so the popup must already be one of them.
    void PlaceByPriority(Node& overallPopup, int priority);

    // The layer whose children are the overall popups.
    Injected<Node> _parentUiRect;
};

} // namespace Duskmere
