#pragma once

#include "battle/BattleEvents.h"
#include "foundation/framework/analytics/IEventTracker.h"
#include "meta/tutorial/steps/TutorialStep.h"
#include "platform/assets/Asset.h"
#include "platform/reflection/TypeRegistry.h"

namespace Tolvane::Weyrholt::Client {

/// One tutorial as a designer writes it.
struct TutorialConfig final : Asset {
    std::string Id;
    std::vector<std::shared_ptr<TutorialStepConfig>> Steps;

    static void Describe(TypeBuilder<TutorialConfig>& type);
};

/// Knows which class of step runs which class of configuration.
class TutorialUtils {
public:
    explicit TutorialUtils(const TypeRegistry& types);

    /// Null when no step is marked with exactly the configuration's class.
    std::shared_ptr<ITutorialStep> GetTutorialStepFromConfig(const std::shared_ptr<TutorialStepConfig>& config,
                                                             const TutorialStage& stage) const;

private:
    std::map<const Type*, TutorialStepAttribute> _stepProviders;
};

class ITutorial : public IDisposable {
public:
    virtual Task<> Run() = 0;
};

/// One run of a tutorial: its steps in order, each announced when it is done. A battle that the run holds paused is
/// resumed when the run ends, however it ends, so that a failing step cannot leave the fight waiting for ever.
class Tutorial final : public Object,
                       public ITutorial,
                       IEventListener<Duskmere::BattlePauseEvent>,
                       IEventListener<Duskmere::BattleResumeEvent> {
public:
    /// A configuration that no step runs is an `ArgumentError`.
    Tutorial(const TutorialConfig& config, const TutorialUtils& utils, const TutorialStage& stage,
             Handle<IEventTracker> eventTracker);

    Task<> Run() override;
    void Dispose() override;

private:
    Task<> OnEvent(Duskmere::BattlePauseEvent event) override;
    Task<> OnEvent(Duskmere::BattleResumeEvent event) override;

    std::vector<std::shared_ptr<ITutorialStep>> _steps;
    Handle<IEventBus> _eventBus;
    Handle<IEventTracker> _eventTracker;
    std::string _tutorialName;
    bool _holdsBattlePaused = false;
    Subscription _battlePauses;
};

} // namespace Tolvane::Weyrholt::Client
