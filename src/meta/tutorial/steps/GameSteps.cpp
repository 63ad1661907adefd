/*
 * Ties tutorial steps to the game, mostly through the event bus. The pause and resume steps send
 * their event and end without waiting for the dispatch, whereas the launch step lasts as long as
 * its dispatch does. The list of event names serves to check the steps that name one, and the
 * message step goes to the game's own overlay instead of the bus.
 */
#include "meta/tutorial/steps/GameSteps.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/container/Container.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

void TutorialEventsConfig::Describe(TypeBuilder<TutorialEventsConfig>& type) {
    type.Base<Asset>();
    type.Fields<&TutorialEventsConfig::Events>();
}

void TutorialEventsConfigInstaller::Describe(TypeBuilder<TutorialEventsConfigInstaller>& type) {
    type.Base<InstallerAsset>();
    type.Fields<&TutorialEventsConfigInstaller::TutorialEventsConfig>();
}

void TutorialEventsConfigInstaller::InstallBindings(Container& container) {
    container.BindInstance(TutorialEventsConfig);
}

void EventTutorialStepConfig::Describe(TypeBuilder<EventTutorialStepConfig>& type) {
    type.Base<TutorialStepConfig>();
    type.Fields<&EventTutorialStepConfig::_config, &EventTutorialStepConfig::EventId>();
}

// An installer set on the step wins; without one the list is loaded from the default path.
std::shared_ptr<TutorialEventsConfig> EventTutorialStepConfig::EventsConfig(AssetLibrary& assets) const {
    return _config ? _config->TutorialEventsConfig
                   : assets.Load<TutorialEventsConfig>(TutorialEventsConfig::DefaultPath);
}

// Names are compared exactly, so a difference in case alone also fails. Without this check, a
// mistyped name would leave the step waiting for an event that nobody sends.
void EventTutorialStepConfig::Check(AssetCheck& check) const {
    if (std::ranges::count(TutorialEvents(check.Assets()), EventId) == 0) {
        throw AssetError("The game announces no action \"" + EventId + "\"");
    }
}

void BattleEventTutorialStepConfig::Describe(TypeBuilder<BattleEventTutorialStepConfig>& type) {
    type.Base<TutorialStepConfig>();
    type.Fields<&BattleEventTutorialStepConfig::BattleStage, &BattleEventTutorialStepConfig::PauseBattle>();
}

void BattleEventTutorialStep::OnArrived() {
    if (Config().PauseBattle) {
        // OnArrived returns no task through which the dispatch could be awaited, so its task is
        // let go.
        EventBus->Dispatch(BattlePauseEvent{}).Forget();
    }
}

Task<> PauseBattleTutorialStep::DoRun() {
    EventBus->Dispatch(BattlePauseEvent{}).Forget();
    return {};
}

Task<> ResumeBattleTutorialStep::DoRun() {
    EventBus->Dispatch(BattleResumeEvent{}).Forget();
    return {};
}

void LaunchSimActionTutorialStepConfig::Describe(TypeBuilder<LaunchSimActionTutorialStepConfig>& type) {
    type.Base<TutorialStepConfig>();
    type.Fields<&LaunchSimActionTutorialStepConfig::SimActionId, &LaunchSimActionTutorialStepConfig::EnergyCost>();
}

Task<> LaunchSimActionTutorialStep::DoRun() {
    // Returning the dispatch's task keeps the step open until it ends, and passes a failure on to
    // Run.
    return EventBus->Dispatch(
        TriggerSimActionEvent{.SimActionId = Config().SimActionId, .EnergyCost = Config().EnergyCost});
}

void ShowMessageWithCharacterTutorialStepConfig::Describe(
    TypeBuilder<ShowMessageWithCharacterTutorialStepConfig>& type) {
    type.Base<ShowMessageTutorialStepConfig>();
    type.Fields<&ShowMessageWithCharacterTutorialStepConfig::VessalyExpression>();
}

// This step can be used only where the layer is a DMTutorialOverlayLayer; for another kind the
// cast gives null.
Handle<DMTutorialOverlayLayer> ShowMessageWithCharacterTutorialStep::DMOverlayLayer() const {
    return dynamic_cast<DMTutorialOverlayLayer*>(OverlayLayer.Get());
}

// Changes only how the popup opens. The base step's DoRun calls it, and the waiting and closing
// stay there.
void ShowMessageWithCharacterTutorialStep::ShowPopup(bool showButton) {
    // VessalyExpression exists only in the derived config, so the step must have been given a
    // config of that type.
    const auto& config = ConfigAs<ConfigType>();
    DMOverlayLayer()->ShowPopup(config.Message, showButton, config.VessalyExpression, config.VerticalPosition,
                                config.HorizontalPosition);
}

} // namespace Duskmere
