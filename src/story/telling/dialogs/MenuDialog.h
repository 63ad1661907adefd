#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Math.h"
#include "platform/narrative/dialogs/IMenuDialog.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
class InputSystem;
class NarrativeManager;
class RectTransform;
class Slider;
} // namespace Platform

namespace Duskmere {

/// The choices of a story, on a fixed set of buttons, with a bar for when time is short. While it shows, the say dialog
/// moves up to make room.
class MenuDialog final : public Component, public IMenuDialog {
public:
    static void Describe(TypeBuilder<MenuDialog>& type);

    static inline Handle<MenuDialog> ActiveMenuDialog;
    /// The active menu, one that shows in a scene, or a new one under `parent`; empty without a template.
    static Handle<MenuDialog> GetMenuDialog(Node& parent);

    /// Those that were active when the menu first woke, in authored order.
    const std::vector<Handle<Button>>& CachedButtons() const { return _cachedButtons; }
    const Handle<Slider>& CachedSlider() const { return _cachedSlider; }

    void SetActive(bool active);

    void Clear() override;
    void HideSayDialog() override;
    bool AddOption(const std::string& text, bool interactable, bool hideOption, Handle<Block> targetBlock) override;
    bool AddOption(const std::string& text, bool interactable, Handle<IScriptEnvironment> environment,
                   const std::string& function) override;
    /// A hidden option uses up a button.
    bool AddOption(const std::string& text, bool interactable, bool hideOption, std::function<void()> action) override;
    void ShowTimer(float duration, Handle<Block> targetBlock) override;
    std::function<Task<>()> ShowTimer(float duration, Handle<IScriptEnvironment> environment,
                                      const std::string& function) override;
    bool IsActive() const override;
    int DisplayedOptionsCount() const override;
    void Shuffle(IRandom& random) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<RectTransform> MovablePanel() const;
    void ShowOption(Button& button, const std::string& text, bool interactable);
    bool HasSelection() const;
    void Choose(const Handle<Block>& targetBlock);
    Task<> CountDown(float duration, std::function<void()> onTimeUp);

    bool _autoSelectFirstButton = false;
    Handle<RectTransform> _buttonGroup;
    float _dialogPosition = 0;
    float _dialogSeparation = 0;
    bool _enablePositioning = true;
    Injected<NarrativeManager> _manager;
    Injected<InputSystem> _input;

    std::optional<float> _originalDialogPosition;
    std::vector<Handle<Button>> _cachedButtons;
    Handle<Slider> _cachedSlider;
    std::vector<Subscription> _clickListeners;
    int _nextOptionIndex = 0;
};

} // namespace Duskmere
