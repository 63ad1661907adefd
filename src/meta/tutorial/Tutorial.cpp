/*
 * Turns a tutorial's configuration into step objects and runs them one after another.
 * TutorialUtils maps a class of step configuration to the attribute that creates its step, and the
 * Tutorial constructor builds all the steps before the first one runs, so an unknown kind fails
 * early. While Run awaits the steps, the battle events keep a flag that tells Dispose whether a
 * battle has to be resumed.
 */
#include "meta/tutorial/Tutorial.h"

#include "foundation/framework/utils/ReflectionUtils.h"
#include "meta/tutorial/TutorialEvents.h"

namespace Tolvane::Weyrholt::Client {

void TutorialConfig::Describe(TypeBuilder<TutorialConfig>& type) {
    type.Base<Asset>();
    type.Fields<&TutorialConfig::Id>();
    type.Content<&TutorialConfig::Steps>();
}

TutorialUtils::TutorialUtils(const TypeRegistry& types) {
    for (const auto& [step, attribute] : ReflectionUtils::GetClassesWithAttribute<TutorialStepAttribute>(types)) {
        // When two step classes name the same configuration class, the later one replaces the
        // earlier.
        _stepProviders.insert_or_assign(attribute.Config, attribute);
    }
}

std::shared_ptr<ITutorialStep>
TutorialUtils::GetTutorialStepFromConfig(const std::shared_ptr<TutorialStepConfig>& config,
                                         const TutorialStage& stage) const {
    const auto provider = _stepProviders.find(&config->GetType());
    return provider == _stepProviders.end() ? nullptr : provider->second.Create(config, stage);
}

Tutorial::Tutorial(const TutorialConfig& config, const TutorialUtils& utils, const TutorialStage& stage,
                   Handle<IEventTracker> eventTracker)
    : _eventBus(stage.EventBus), _eventTracker(std::move(eventTracker)), _tutorialName(config.Id),
      _battlePauses(_eventBus->Subscribe<Duskmere::BattlePauseEvent, Duskmere::BattleResumeEvent>(this)) {
    for (const auto& stepConfig : config.Steps) {
        auto step = utils.GetTutorialStepFromConfig(stepConfig, stage);
        if (!step) {
            throw ArgumentError("No kind of step runs \"" + stepConfig->Id() + "\"");
        }
        _steps.push_back(std::move(step));
    }
}

Task<> Tutorial::Run() {
    int stepNumber = 0;
    // Loops over a copy, because Dispose empties _steps and may be called while a step is awaited.
    for (const auto& step : std::vector(_steps)) {
        co_await step->Run();
        TutorialStepCompleted completed{.TutorialStep = step, .TutorialId = _tutorialName, .StepNumber = stepNumber++};
        completed.EventName = step->Id();
        _eventBus->Dispatch(std::move(completed)).Forget();
    }
    // A step that fails ends the coroutine before this line, so only a complete run is tracked.
    _eventTracker->TrackTutorialFinished(_tutorialName);
}

void Tutorial::Dispose() {
    // Unsubscribes first, so that the resume sent below does not come back to this object. The
    // flag and the list are exchanged for empty values, so a second call repeats nothing.
    _battlePauses.Reset();
    if (std::exchange(_holdsBattlePaused, false)) {
        _eventBus->Dispatch(Duskmere::BattleResumeEvent{}).Forget();
    }
    for (const auto& step : std::exchange(_steps, {})) {
        step->Dispose();
    }
}

/// Only the steps of a tutorial pause a battle, so a pause heard while this one runs is its own.
Task<> Tutorial::OnEvent(Duskmere::BattlePauseEvent) {
    _holdsBattlePaused = true;
    return {};
}

Task<> Tutorial::OnEvent(Duskmere::BattleResumeEvent) {
    // A step that resumes the battle itself clears the flag, and Dispose then sends no second
    // resume.
    _holdsBattlePaused = false;
    return {};
}

} // namespace Tolvane::Weyrholt::Client
