#pragma once

#include "platform/scene/WiredEvent.h"
#include "platform/widgets/controls/Selectable.h"

namespace Platform {

/// Keeps at most one of the toggles below its node on.
class ToggleGroup final : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Whether a tap may switch off the one that is on.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }

private:
    bool _allowSwitchOff = false;
};

/// A control that each tap switches on or off. It shows its `whenOn` nodes or its `whenOff` nodes.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Toggle() : Selectable(0.96F) {}

    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> ValueChanged;

private:
    void OnEnable() override;

    void SwitchOthersOff();
    void ShowState();

    bool _isOn = false;
    std::vector<Handle<Node>> _whenOn;
    std::vector<Handle<Node>> _whenOff;
    WiredEvent _onSwitchedOn;
};

} // namespace Platform
