/*
 * Keeps the bottom bar's highlight in step with the open views. Child widgets are registered as
 * they appear, while pushed and popped screens are tracked in `_openViews`. A press, a push or a
 * pop picks a widget, and `Highlight` then restyles every live one, which also clears the earlier
 * choice. A press changes only the look and leaves `_openViews` alone.
 */
#include "ui/bottombar/NavigationToggleGroupController.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Duskmere {

void NavigationToggleGroupController::Describe(TypeBuilder<NavigationToggleGroupController>& type) {
    using Self = NavigationToggleGroupController;
    type.Base<Component>();
    type.Fields<&Self::_normalScale, &Self::_toggledScale, &Self::_normalColor, &Self::_selectedColor>();
    type.Inject<&Self::_eventBus>();
}

void NavigationToggleGroupController::OnCreate() {
    Hold(_eventBus->Subscribe<ScreenPushedEvent, ScreenPoppedEvent>(this));
    // Registers the children that are already there.
    OnChildrenChanged();
}

void NavigationToggleGroupController::OnChildrenChanged() {
    std::erase_if(_registeredElements, [](const auto& widget) { return !widget; });
    for (const auto& child : GetNode().ChildrenSnapshot()) {
        const auto widget = child->GetComponentInChildren<BottomButtonController>();
        // Without the check for known widgets, each change of children would add another click
        // listener to them.
        if (widget && std::ranges::count(_registeredElements, widget) == 0) {
            Register(widget);
        }
    }
}

void NavigationToggleGroupController::OnDestroy() {
    // The listeners capture `this`, so they are dropped before the controller goes.
    for (const auto& widget : std::exchange(_registeredElements, {})) {
        if (widget) {
            widget->ClearListeners();
        }
    }
}

Task<> NavigationToggleGroupController::OnEvent(ScreenPushedEvent event) {
    _openViews.push_back(event.ScreenId);
    // A view without a widget leaves the highlight where it was.
    if (const auto widget = WidgetFor(event.ScreenId)) {
        Highlight(widget);
    }
    return {};
}

Task<> NavigationToggleGroupController::OnEvent(ScreenPoppedEvent event) {
    const auto popped = std::find(_openViews.rbegin(), _openViews.rend(), event.ScreenId);
    if (popped != _openViews.rend()) {
        // The search runs from the top, so the upper of two equal ids goes. `base()` points one
        // past the element found: for Home, Store, Home it is the end, and `prev` steps back to
        // index 2.
        _openViews.erase(std::prev(popped.base()));
        HighlightTopView();
    }
    return {};
}

void NavigationToggleGroupController::Register(const Handle<BottomButtonController>& widget) {
    // The widget's own default counts only while no view is open; after that the top view decides.
    Apply(*widget, _openViews.empty() ? widget->SelectedByDefault : widget->ScreenId == _openViews.back());
    _registeredElements.push_back(widget);
    widget->AddListener([this, widget] { Highlight(widget); });
}

Handle<BottomButtonController> NavigationToggleGroupController::WidgetFor(const std::string& screenId) const {
    const auto found = std::ranges::find_if(_registeredElements,
                                            [&](const auto& widget) { return widget && widget->ScreenId == screenId; });
    return found == _registeredElements.end() ? nullptr : *found;
}

void NavigationToggleGroupController::HighlightTopView() {
    // Views without a widget are passed over: if the top one has none, the next one below that has
    // a widget is lit. If none has, the highlight stays.
    for (auto view = _openViews.rbegin(); view != _openViews.rend(); ++view) {
        if (const auto widget = WidgetFor(*view)) {
            Highlight(widget);
            return;
        }
    }
}

void NavigationToggleGroupController::Highlight(const Handle<BottomButtonController>& chosen) {
    for (const auto& widget : _registeredElements) {
        if (widget) {
            Apply(*widget, widget == chosen);
        }
    }
}

void NavigationToggleGroupController::Apply(BottomButtonController& widget, bool selected) const {
    widget.SetViewOptions(selected ? _toggledScale : _normalScale, selected ? _selectedColor : _normalColor, selected);
}

} // namespace Duskmere
