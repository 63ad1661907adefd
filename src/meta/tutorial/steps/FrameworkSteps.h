#pragma once

#include "meta/tutorial/TutorialEvents.h"
#include "meta/tutorial/steps/TutorialStep.h"

namespace Tolvane::Weyrholt::Client {

struct DebugLogTutorialStepConfig final : TutorialStepConfig {
    std::string Message;

    static void Describe(TypeBuilder<DebugLogTutorialStepConfig>& type);
};

/// Writes a line to the log.
class DebugLogTutorialStep final : public BaseTutorialStep<DebugLogTutorialStepConfig> {
public:
    using BaseTutorialStep::BaseTutorialStep;
    static void Describe(TypeBuilder<DebugLogTutorialStep>& type) { DescribeStep(type); }

private:
    Task<> DoRun() override;
};

struct WaitTutorialStepConfig final : TutorialStepConfig {
    int Miliseconds = 0;

    static void Describe(TypeBuilder<WaitTutorialStepConfig>& type);
};

/// Lets some time pass.
class WaitTutorialStep final : public BaseTutorialStep<WaitTutorialStepConfig> {
public:
    using BaseTutorialStep::BaseTutorialStep;
    static void Describe(TypeBuilder<WaitTutorialStep>& type) { DescribeStep(type); }

private:
    Task<> DoRun() override;
};

struct WaitForButtonTapTutorialStepConfig final : TutorialStepConfig {
    std::string ButtonId;

    static void Describe(TypeBuilder<WaitForButtonTapTutorialStepConfig>& type);
};

/// Waits for a tap on a tutorial button, which under the dim layer must be both highlighted and interactable.
class WaitForButtonTapTutorialStep final
    : public AwaitingTutorialStep<WaitForButtonTapTutorialStepConfig, TutorialButtonClick> {
public:
    using AwaitingTutorialStep::AwaitingTutorialStep;
    static void Describe(TypeBuilder<WaitForButtonTapTutorialStep>& type) { DescribeStep(type); }

private:
    /// A button that is still not on screen a second after the step began is missing, as when its screen could not
    /// open: then the tutorial ends without counting as done, rather than cover every way on, and runs again when it
    /// is next due.
    Task<> DoRun() override;
    bool IsAwaited(const TutorialButtonClick& click) const override { return click.EventName == Config().ButtonId; }
};

struct ShowMessageTutorialStepConfig : TutorialStepConfig {
    enum class DialogDismissOption {
        WithContinueButton,
        /// The step ends at once, and its popup stays until another step does.
        AfterNextStep
    };

    DialogDismissOption DismissDialog = DialogDismissOption::WithContinueButton;
    std::string Message;
    HorizontalPositioning HorizontalPosition = HorizontalPositioning::Center;
    VerticalPositioning VerticalPosition = VerticalPositioning::Center;

    static void Describe(TypeBuilder<ShowMessageTutorialStepConfig>& type);
};

using DialogDismissOption = ShowMessageTutorialStepConfig::DialogDismissOption;
void Describe(TypeBuilder<DialogDismissOption>& type);

/// Shows a message in the info popup.
class ShowMessageTutorialStep : public BaseTutorialStep<ShowMessageTutorialStepConfig>,
                                IEventListener<TutorialButtonClick>,
                                IEventListener<TutorialStepCompleted> {
public:
    static constexpr char TutorialPopupButtonEventName[] = "Tutorial_Popup_Button_Next";

    using BaseTutorialStep::BaseTutorialStep;
    static void Describe(TypeBuilder<ShowMessageTutorialStep>& type) { DescribeStep(type); }

    void Dispose() override;

private:
    virtual void ShowPopup(bool showButton);

    Task<> DoRun() override;
    Task<> OnEvent(TutorialButtonClick click) override;
    Task<> OnEvent(TutorialStepCompleted completion) override;
    void ClosePopup();

    TaskCompletionSource<> _completion;
    Subscription _listening;
    bool _popupOpen = false;
};

} // namespace Tolvane::Weyrholt::Client
