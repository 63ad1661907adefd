/*
 * Runs the general-purpose steps: a log line, a delay, a wait for a tap and a message. The task
 * from DoRun decides how long a step lasts, so an empty one ends it at once. The message step may
 * leave its popup open beyond its own run; a tap on the popup's button, the completion of another
 * step and Dispose all close it through ClosePopup.
 */
#include "meta/tutorial/steps/FrameworkSteps.h"

#include "platform/core/Log.h"
#include "platform/tasks/MainLoop.h"
#include "platform/tasks/Waits.h"

namespace Tolvane::Weyrholt::Client {

void DebugLogTutorialStepConfig::Describe(TypeBuilder<DebugLogTutorialStepConfig>& type) {
    type.Base<TutorialStepConfig>();
    type.Content<&DebugLogTutorialStepConfig::Message>();
}

Task<> DebugLogTutorialStep::DoRun() {
    Log::Info(Config().Message);
    return {};
}

void WaitTutorialStepConfig::Describe(TypeBuilder<WaitTutorialStepConfig>& type) {
    type.Base<TutorialStepConfig>();
    type.Fields<&WaitTutorialStepConfig::Miliseconds>();
}

Task<> WaitTutorialStep::DoRun() {
    // Zero or a negative time ends the step without a delay.
    return Config().Miliseconds > 0 ? Delay(std::chrono::milliseconds(Config().Miliseconds)) : Task<>();
}

void WaitForButtonTapTutorialStepConfig::Describe(TypeBuilder<WaitForButtonTapTutorialStepConfig>& type) {
    type.Base<TutorialStepConfig>();
    type.Fields<&WaitForButtonTapTutorialStepConfig::ButtonId>();
}

/// However fast or slow the frames come, a screen that opens shows its button within a second.
Task<> WaitForButtonTapTutorialStep::DoRun() {
    constexpr double SecondsToShow = 1;
    const MainLoop& loop = MainLoop::Current();
    const double giveUpAt = loop.Time() + SecondsToShow;
    const std::string& button = Config().ButtonId;
    // The button's screen may still be opening, so its absence at first is no error.
    co_await WaitUntil([&] { return UIElementsRegistry->ContainsElement(button) || loop.Time() > giveUpAt; });
    // The wait ends for either reason, so the registry is asked again; a button found at the last
    // moment still counts.
    if (!UIElementsRegistry->ContainsElement(button)) {
        throw InvalidOperationError(Format("The tutorial waits for a tap on {0}, which is not on screen", button));
    }
    co_await AwaitingTutorialStep::DoRun();
}

void Describe(TypeBuilder<DialogDismissOption>& type) {
    type.Values<DialogDismissOption::WithContinueButton, DialogDismissOption::AfterNextStep>();
}

void ShowMessageTutorialStepConfig::Describe(TypeBuilder<ShowMessageTutorialStepConfig>& type) {
    using Self = ShowMessageTutorialStepConfig;
    type.Base<TutorialStepConfig>();
    type.Fields<&Self::DismissDialog, &Self::HorizontalPosition, &Self::VerticalPosition>();
    type.Content<&Self::Message>();
}

void ShowMessageTutorialStep::Dispose() {
    // Whoever still awaits the message gets a cancellation; after a tap on the button the task is
    // already complete and this changes nothing.
    _completion.TrySetCanceled();
    ClosePopup();
    TutorialStep::Dispose();
}

void ShowMessageTutorialStep::ShowPopup(bool showButton) {
    OverlayLayer->ShowPopup(Config().Message, showButton, Config().VerticalPosition, Config().HorizontalPosition);
}

Task<> ShowMessageTutorialStep::DoRun() {
    const DialogDismissOption option = Config().DismissDialog;
    ShowPopup(option == DialogDismissOption::WithContinueButton);
    // Marks the popup as this step's own to hide, which ClosePopup relies on.
    _popupOpen = true;
    switch (option) {
    case DialogDismissOption::AfterNextStep: _listening = EventBus->Subscribe<TutorialStepCompleted>(this); return {};
    case DialogDismissOption::WithContinueButton:
        _listening = EventBus->Subscribe<TutorialButtonClick>(this);
        return _completion.GetTask();
    }
    throw ArgumentError("Unknown option: " + NameOf(option));
}

Task<> ShowMessageTutorialStep::OnEvent(TutorialButtonClick click) {
    // Other tutorial buttons raise the same event, so the name tells the popup's button apart.
    if (click.EventName == TutorialPopupButtonEventName) {
        // Closing comes first because completing the task may let the awaiting code run on at
        // once.
        ClosePopup();
        _completion.TrySetResult();
    }
    return {};
}

Task<> ShowMessageTutorialStep::OnEvent(TutorialStepCompleted completion) {
    // The step's own completion must not take away a popup that is meant to stay through the next
    // step.
    if (completion.TutorialStep.Get() != this) {
        ClosePopup();
    }
    return {};
}

void ShowMessageTutorialStep::ClosePopup() {
    _listening.Reset();
    // The flag is cleared as it is read, so a later Dispose does not hide a popup that another
    // step has opened in the meantime.
    if (std::exchange(_popupOpen, false) && OverlayLayer) {
        OverlayLayer->HidePopup();
    }
}

} // namespace Tolvane::Weyrholt::Client
