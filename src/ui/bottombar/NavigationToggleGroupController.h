#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "platform/container/Injected.h"
#include "ui/bottombar/BottomButtonController.h"
#include "ui/navigation/ScreenEvents.h"

namespace Duskmere {

/// Keeps one widget of the bottom bar highlighted: the one that was pressed, or whose view came to the top.
class NavigationToggleGroupController final : public Component,
                                              IEventListener<ScreenPushedEvent>,
                                              IEventListener<ScreenPoppedEvent> {
public:
    static void Describe(TypeBuilder<NavigationToggleGroupController>& type);

private:
    void OnCreate() override;
    void OnChildrenChanged() override;
    void OnDestroy() override;
    Task<> OnEvent(ScreenPushedEvent event) override;
    Task<> OnEvent(ScreenPoppedEvent event) override;

    void Register(const Handle<BottomButtonController>& widget);
    Handle<BottomButtonController> WidgetFor(const std::string& screenId) const;
    void HighlightTopView();
    void Highlight(const Handle<BottomButtonController>& chosen);
    void Apply(BottomButtonController& widget, bool selected) const;

    Vector3 _normalScale{1};
    Vector3 _toggledScale{1};
    Color _normalColor = Color::White();
    Color _selectedColor = Color::White();
    Injected<IEventBus> _eventBus;
    std::vector<Handle<BottomButtonController>> _registeredElements;
    /// From the bottom of the stack up.
    std::vector<std::string> _openViews;
};

} // namespace Duskmere
