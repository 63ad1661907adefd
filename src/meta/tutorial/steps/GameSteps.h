/*
 * Declares tutorial steps for battles, actions and the guide's messages, each as a config that
 * holds its settings and a step class that reads them. The two waiting steps differ in IsAwaited,
 * which picks the event that ends the wait. Pause, resume and launch do their work in DoRun, and
 * the message step overrides ShowPopup while its base does the rest.
 */
#pragma once

#include "battle/BattleEvents.h"
#include "meta/tutorial/TutorialActionTriggeredEvent.h"
#include "meta/tutorial/overlay/GuideOverlay.h"
#include "meta/tutorial/steps/FrameworkSteps.h"
#include "platform/assets/AssetCheck.h"
#include "platform/scene/SceneContext.h"

namespace Duskmere {

/// The names that a `TutorialActionTriggeredEvent` may carry, for designers to choose from.
struct TutorialEventsConfig final : Asset {
    // Used by EventsConfig for steps that have no installer set.
    static constexpr char DefaultPath[] = "Tutorial/Config/TutorialEventsConfig";

    std::vector<std::string> Events;

    static void Describe(TypeBuilder<TutorialEventsConfig>& type);
};

// Lets the container and the steps whose _config points here share one list.
struct TutorialEventsConfigInstaller final : InstallerAsset {
    // The type is qualified because the member takes over its name inside this struct.
    std::shared_ptr<Duskmere::TutorialEventsConfig> TutorialEventsConfig;

    static void Describe(TypeBuilder<TutorialEventsConfigInstaller>& type);

    void InstallBindings(Container& container) override;
};

// Holds the name to wait for and the way to the list of valid names. The list matters to Check
// alone; the running step compares EventId with the event and does not consult it.
class EventTutorialStepConfig final : public TutorialStepConfig, public ISelfChecking {
public:
    // Must equal an entry of the list to the letter, or Check throws an AssetError.
    std::string EventId;

    static void Describe(TypeBuilder<EventTutorialStepConfig>& type);

    std::shared_ptr<TutorialEventsConfig> EventsConfig(AssetLibrary& assets) const;
    // Returns a copy, so the names do not depend on the asset pointer, which is a temporary here.
    std::vector<std::string> TutorialEvents(AssetLibrary& assets) const { return EventsConfig(assets)->Events; }
    void Check(AssetCheck& check) const override;

private:
    // Optional; when empty, the list at DefaultPath is used.
    std::shared_ptr<TutorialEventsConfigInstaller> _config;
};

/// Waits until some part of the game announces a certain action.
class EventTutorialStep final : public AwaitingTutorialStep<EventTutorialStepConfig, TutorialActionTriggeredEvent> {
public:
    using AwaitingTutorialStep::AwaitingTutorialStep;
    static void Describe(TypeBuilder<EventTutorialStep>& type) { DescribeStep(type); }

private:
    bool IsAwaited(const TutorialActionTriggeredEvent& event) const override {
        return event.EventName == Config().EventId;
    }
};

// With the defaults, the step waits for BattleInitialized and lets the battle run on.
struct BattleEventTutorialStepConfig final : TutorialStepConfig {
    // The member hides the type's name, hence the qualified type; in front of "::" the lookup
    // skips members, so the default value needs no qualification.
    Duskmere::BattleStage BattleStage = BattleStage::BattleInitialized;
    // The step does not lift this pause itself; that takes a BattleResumeEvent, such as
    // ResumeBattleTutorialStep sends.
    bool PauseBattle = false;

    static void Describe(TypeBuilder<BattleEventTutorialStepConfig>& type);
};

/// Waits for the battle to reach a stage, and may hold it there.
class BattleEventTutorialStep final : public AwaitingTutorialStep<BattleEventTutorialStepConfig, BattleStageEvent> {
public:
    using AwaitingTutorialStep::AwaitingTutorialStep;
    static void Describe(TypeBuilder<BattleEventTutorialStep>& type) { DescribeStep(type); }

private:
    // Tests for equality, so a later stage does not stand in for the awaited one.
    bool IsAwaited(const BattleStageEvent& event) const override { return event.Stage == Config().BattleStage; }
    void OnArrived() override;
};

// Has no settings, but BaseTutorialStep takes a config type as its parameter.
struct PauseBattleTutorialStepConfig final : TutorialStepConfig {};

// The pause outlasts the step, which ends as soon as the event is sent.
class PauseBattleTutorialStep final : public BaseTutorialStep<PauseBattleTutorialStepConfig> {
public:
    using BaseTutorialStep::BaseTutorialStep;
    static void Describe(TypeBuilder<PauseBattleTutorialStep>& type) { DescribeStep(type); }

private:
    Task<> DoRun() override;
};

struct ResumeBattleTutorialStepConfig final : TutorialStepConfig {};

// Sends its event whether or not the battle was paused before.
class ResumeBattleTutorialStep final : public BaseTutorialStep<ResumeBattleTutorialStepConfig> {
public:
    using BaseTutorialStep::BaseTutorialStep;
    static void Describe(TypeBuilder<ResumeBattleTutorialStep>& type) { DescribeStep(type); }

private:
    Task<> DoRun() override;
};

struct LaunchSimActionTutorialStepConfig final : TutorialStepConfig {
    Duskmere::SimActionId SimActionId;
    int EnergyCost = 0;

    static void Describe(TypeBuilder<LaunchSimActionTutorialStepConfig>& type);
};

/// Plays an action, and ends once its story is set up.
class LaunchSimActionTutorialStep final : public BaseTutorialStep<LaunchSimActionTutorialStepConfig> {
public:
    using BaseTutorialStep::BaseTutorialStep;
    static void Describe(TypeBuilder<LaunchSimActionTutorialStep>& type) { DescribeStep(type); }

private:
    Task<> DoRun() override;
};

// Inherits the text, the position and the way of dismissal, so those settings work as in the plain
// message step.
struct ShowMessageWithCharacterTutorialStepConfig final : ShowMessageTutorialStepConfig {
    CharacterPose VessalyExpression = CharacterPose::none;

    static void Describe(TypeBuilder<ShowMessageWithCharacterTutorialStepConfig>& type);
};

/// A message that the guide speaks. It needs the game's own overlay.
class ShowMessageWithCharacterTutorialStep final : public ShowMessageTutorialStep {
public:
    using ConfigType = ShowMessageWithCharacterTutorialStepConfig;
    using ShowMessageTutorialStep::ShowMessageTutorialStep;
    static void Describe(TypeBuilder<ShowMessageWithCharacterTutorialStep>& type) { DescribeStep(type); }

private:
    Handle<DMTutorialOverlayLayer> DMOverlayLayer() const;
    // The button is asked for only when the config says WithContinueButton.
    void ShowPopup(bool showButton) override;
};

} // namespace Duskmere
