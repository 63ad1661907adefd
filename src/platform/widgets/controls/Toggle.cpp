/*
 * Switches a control between two sets of nodes and keeps the toggles of a group exclusive. Taps
 * and code both end in SetIsOn, which shows the new state, switches the rest of the group off when
 * turning on, and then tells listeners.
 */
#include "platform/widgets/controls/Toggle.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Platform {
namespace {

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
    for (const Handle<Node>& node : nodes) {
        if (node) {
            node->SetActive(active);
        }
    }
}

} // namespace

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Base<Component>();
    type.Field<&ToggleGroup::_allowSwitchOff>();
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    using Self = Toggle;
    type.Base<Selectable>();
    type.Fields<&Self::_isOn, &Self::_whenOn, &Self::_whenOff, &Self::_onSwitchedOn>();
    type.Property<&Self::IsOn, &Self::SetIsOn>();
    type.Methods<&Self::SetIsOn>();
}

void Toggle::SetIsOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) {
        return;
    }
    // Keeps the toggle in being until the end, as the listeners called below may remove it.
    const auto self = Share(this);
    ShowState();
    if (isOn) {
        SwitchOthersOff();
        Raise(_onSwitchedOn);
    }
    ValueChanged.Raise(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Handle<ToggleGroup> group = GetNode().GetComponentInParent<ToggleGroup>();
    // In a group without switch-off, the toggle that is on ignores taps; SetIsOn(false) still
    // works from code.
    if (IsUsable() && (!_isOn || !group || group->AllowsSwitchOff())) {
        SetIsOn(!_isOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::SwitchOthersOff() {
    const Handle<ToggleGroup> group = GetNode().GetComponentInParent<ToggleGroup>();
    if (!group) {
        return;
    }
    for (const Handle<Toggle>& other : group->GetNode().GetComponentsInChildren<Toggle>(Inactive::Include)) {
        // A toggle under a nested group belongs to that one and is left alone. The handle is
        // tested because listeners run by earlier turns may have removed a toggle.
        if (other && other.Get() != this && other->GetNode().GetComponentInParent<ToggleGroup>() == group) {
            other->SetIsOn(false);
        }
    }
}

void Toggle::ShowState() {
    SetAllActive(_whenOff, !_isOn);
    SetAllActive(_whenOn, _isOn);
}

} // namespace Platform
