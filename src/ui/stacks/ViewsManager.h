#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "ui/stacks/BaseScreensManager.h"

namespace Duskmere {

/// The stack of full screens, of which only the top one shows. It announces each push and pop on the event bus.
class ViewsManager final : public BaseScreensManager, public IViewsManager {
public:
    static void Describe(TypeBuilder<ViewsManager>& type);

    void Push(const std::string& id, ScreenDataPtr screenData, const ShowScreenSettings& settings) override;
    void Set(const std::string& id, ScreenDataPtr screenData, const SetScreenSettings& settings) override;
    void Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) override;

private:
    Node* StackParent() const override { return &*_parentUiRect; }
    Node& GetViewObject(const std::string& id, Node& parent) override;
    bool HasNothingBeneath(const Node& screen) const override;

    void Show(const std::string& id, ScreenDataPtr screenData, const ShowScreenSettings& settings,
              Handle<Node> covered);

    Injected<Node> _parentUiRect;
    Injected<IEventBus> _eventBus;
};

} // namespace Duskmere
