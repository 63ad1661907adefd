/*
 * Offers choices on a fixed pool of buttons and runs the chosen one's block or script function at
 * the end of the frame. The other AddOption overloads end in the one that takes an action, which
 * hands out the next button; `_nextOptionIndex` counts the buttons used and so tells whether a
 * menu is open. A click or a timer that runs out goes through Clear, which frees the buttons, and
 * then asks the say dialog to fade. Enabling the menu moves the say dialog's panel, and disabling
 * it puts the height back.
 */
#include "story/telling/dialogs/MenuDialog.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/narrative/flow/Flowchart.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Waits.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "story/telling/dialogs/DialogTemplates.h"
#include "story/telling/dialogs/SayDialog.h"

namespace Duskmere {

namespace {

// `action` is taken by value, so that the coroutine still has its own copy after the wait.
Task<> AtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame();
    action();
}

std::function<void()> RunnerOf(Handle<Block> block) {
    return [block] {
        if (block) {
            block->StartExecution();
        }
    };
}

std::function<void()> RunnerOf(Handle<IScriptEnvironment> environment, std::string function) {
    return [environment, function] {
        if (!function.empty()) {
            environment->RunFunction(function);
        }
    };
}

} // namespace

void MenuDialog::Describe(TypeBuilder<MenuDialog>& type) {
    using Self = MenuDialog;
    type.Base<Component>();
    type.Fields<&Self::_autoSelectFirstButton, &Self::_buttonGroup, &Self::_dialogPosition, &Self::_dialogSeparation,
                &Self::_enablePositioning>();
    type.Inject<&Self::_manager, &Self::_input>();
}

Handle<MenuDialog> MenuDialog::GetMenuDialog(Node& parent) {
    if (!ActiveMenuDialog) {
        ActiveMenuDialog = parent.GetScene()->Manager().FindComponent<MenuDialog>();
    }
    if (const Handle<Node> created = ActiveMenuDialog ? nullptr : InstantiateDialog("MenuDialog", parent)) {
        ActiveMenuDialog = created->GetComponent<MenuDialog>();
    }
    return ActiveMenuDialog;
}

void MenuDialog::OnCreate() {
    _cachedButtons = GetNode().GetComponentsInChildren<Button>();
    _cachedSlider = GetNode().GetComponentInChildren<Slider>();
    Clear();
}

void MenuDialog::OnEnable() {
    const Handle<RectTransform> panel = MovablePanel();
    if (!panel) {
        return;
    }
    _originalDialogPosition = panel->AnchoredPosition().y;
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, _dialogPosition});
    panel->UpdateLayout();
    _buttonGroup->UpdateLayout();
    // Placed last, from the panel's new position: with the panel at height 300 and a separation of
    // 20, the group goes to 280.
    _buttonGroup->GetNode().SetPosition(panel->GetNode().Position() - Vector3(0, _dialogSeparation, 0));
}

void MenuDialog::OnDisable() {
    // Taking the value out empties it, so a height is put back at most once for each time it was
    // noted.
    const std::optional<float> original = std::exchange(_originalDialogPosition, std::nullopt);
    if (const Handle<RectTransform> panel = MovablePanel(); panel && original) {
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, *original});
    }
}

Handle<RectTransform> MenuDialog::MovablePanel() const {
    return _enablePositioning && SayDialog::ActiveSayDialog ? SayDialog::ActiveSayDialog->Panel : nullptr;
}

void MenuDialog::SetActive(bool active) {
    GetNode().SetActive(active);
}

void MenuDialog::Clear() {
    StopAllRoutines();
    // Tested before the count goes back to zero: only a menu that was given at least one option,
    // hidden ones included, reports its end.
    if (_nextOptionIndex != 0) {
        _manager->MenuEnded.Raise(*this);
    }
    _nextOptionIndex = 0;
    _clickListeners.clear();
    for (int index = 0; index < std::ssize(_cachedButtons); ++index) {
        if (const Handle<Button>& button = _cachedButtons[index]) {
            // Puts back the authored order after a Shuffle.
            button->GetNode().SetSiblingIndex(index);
            button->GetNode().SetActive(false);
        }
    }
    if (_cachedSlider) {
        _cachedSlider->GetNode().SetActive(false);
    }
}

void MenuDialog::HideSayDialog() {
    if (const auto dialog = SayDialog::GetSayDialog(GetNode())) {
        // Does not hide the box at once: its own update fades it when the writing and the
        // cool-down are over.
        dialog->FadeWhenDone = true;
    }
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption, Handle<Block> targetBlock) {
    return AddOption(text, interactable, hideOption, [this, targetBlock] { Choose(targetBlock); });
}

void MenuDialog::Choose(const Handle<Block>& targetBlock) {
    _input->Select(nullptr);
    Clear();
    HideSayDialog();
    if (targetBlock) {
        SetActive(false);
        // Runs on the flowchart, since this menu was switched off just above.
        targetBlock->GetFlowchart().StartRoutine(AtEndOfFrame(RunnerOf(targetBlock)));
    }
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, Handle<IScriptEnvironment> environment,
                           const std::string& function) {
    SetActive(true);
    return AddOption(text, interactable, false, [this, run = RunnerOf(environment, function)] {
        Clear();
        HideSayDialog();
        // Has to come after Clear, which stops this component's routines.
        StartRoutine(AtEndOfFrame(run));
    });
}

bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hideOption, std::function<void()> action) {
    if (_nextOptionIndex >= std::ssize(_cachedButtons)) {
        Log::Warning("Unable to add menu item, not enough buttons: " + text);
        return false;
    }
    if (_nextOptionIndex == 0) {
        _manager->MenuStarted.Raise(*this);
    }
    Button& button = *_cachedButtons[_nextOptionIndex++];
    // A hidden option leaves its button inactive and its action is dropped, but it still counts,
    // so it can open the menu.
    if (!hideOption) {
        ShowOption(button, text, interactable);
        _clickListeners.push_back(button.Clicked.Subscribe(this, std::move(action)));
    }
    return true;
}

void MenuDialog::ShowOption(Button& button, const std::string& text, bool interactable) {
    button.GetNode().SetActive(true);
    button.SetInteractable(interactable);
    if (interactable && _autoSelectFirstButton && !HasSelection()) {
        _input->Select(&button.GetNode());
    }
    TextAdapter(&button.GetNode()).SetText(_manager->Variations.SelectVariations(text));
}

bool MenuDialog::HasSelection() const {
    return std::ranges::any_of(
        _cachedButtons, [&](const auto& button) { return button && &button->GetNode() == _input->Selected().Get(); });
}

void MenuDialog::ShowTimer(float duration, Handle<Block> targetBlock) {
    if (!_cachedSlider) {
        Log::Warning("Unable to show timer, no slider set");
        return;
    }
    SetActive(true);
    // Drops a countdown that is still running, so that one timer at a time drives the slider.
    StopAllRoutines();
    StartRoutine(CountDown(duration, RunnerOf(std::move(targetBlock))));
}

std::function<Task<>()> MenuDialog::ShowTimer(float duration, Handle<IScriptEnvironment> environment,
                                              const std::string& function) {
    // Nothing starts until the returned function is called; without a slider or a positive
    // duration it then gives back an empty task, and `function` is not run.
    return [self = Handle(this), duration, run = RunnerOf(environment, function)]() -> Task<> {
        if (!self->_cachedSlider || duration <= 0) {
            return {};
        }
        self->StopAllRoutines();
        const Task<> timer = self->CountDown(duration, run);
        self->StartRoutine(timer);
        return timer;
    };
}

Task<> MenuDialog::CountDown(float duration, std::function<void()> onTimeUp) {
    _cachedSlider->GetNode().SetActive(true);
    // With a duration of 4 the slider stands at 0.75 after one second. A duration of zero skips
    // the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
        _cachedSlider->SetValue(1 - elapsed / duration);
        co_await NextFrame();
    }
    // Clearing cancels this routine, which would end it at its next wait: so none follows.
    Clear();
    SetActive(false);
    HideSayDialog();
    onTimeUp();
}

bool MenuDialog::IsActive() const {
    return GetNode().IsActiveInHierarchy();
}

// Looks at each button's own flag, so options count even while the menu itself is inactive.
int MenuDialog::DisplayedOptionsCount() const {
    return static_cast<int>(std::ranges::count_if(
        _cachedButtons, [](const auto& button) { return button && button->GetNode().IsActiveSelf(); }));
}

// Changes only the order among siblings; `_cachedButtons` keeps the authored order that AddOption
// and Clear go by.
void MenuDialog::Shuffle(IRandom& random) {
    for (const auto& button : _cachedButtons) {
        button->GetNode().SetSiblingIndex(random.NextInt(0, static_cast<int>(_cachedButtons.size())));
    }
}

} // namespace Duskmere
