#pragma once

#include "battle/BattleEvents.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "foundation/framework/userstate/IUserStateSaver.h"
#include "meta/tutorial/ITutorialTriggerService.h"
#include "meta/tutorial/triggers/TutorialTriggersConfig.h"
#include "meta/tutorial/triggers/TutorialUserData.h"
#include "platform/tasks/CancellationScope.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/navigation/ScreenEvents.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

/// Watches the game for the triggers of tutorials. Battles and views start theirs at once; a finished action's waits in
/// a saved queue for the hub. Periodic saving rests while one runs, so one that is cut short begins again, and resumes
/// with a save however the last of them ends. A battle's tutorial goes with its battle, and every tutorial with a story
/// that is given up, since each would wait for ever for what will not come.
class TutorialTriggerService final : public Object,
                                     public ITutorialTriggerService,
                                     public IDisposable,
                                     IEventListener<LoginDataEvent>,
                                     IEventListener<SimActionDoneEvent>,
                                     IEventListener<SimActionGivenUpEvent>,
                                     IEventListener<BattleStartedEvent>,
                                     IEventListener<BattleEndedEvent>,
                                     IEventListener<CharacterSelectionViewOpenedEvent>,
                                     IEventListener<ScreenPushedEvent>,
                                     IEventListener<ScreenPoppedEvent> {
public:
    TutorialTriggerService(Handle<ITutorialManager> tutorialManager, Handle<IEventBus> eventBus,
                           Handle<TutorialTriggersConfig> tutorialTriggersConfig,
                           Handle<MainHubInitialViewSetter> mainHubInitialViewSetter,
                           Handle<IUserDataSerializationService> userDataSerializationService,
                           Handle<IUserStateSaver> userStateSaver);

    void StartTutorial(const std::string& tutorialId) override { _runs.Run(RunBetweenSaves(tutorialId)); }
    void RunNextTutorialIfAvailableBeforeClaimViews() override;
    void Dispose() override;

private:
    struct QueuedTutorialState {
        bool RunAfterClaim = false;
        int OpenedRewardViews = 0;
    };

    Task<> OnEvent(LoginDataEvent event) override;
    Task<> OnEvent(SimActionDoneEvent event) override;
    Task<> OnEvent(SimActionGivenUpEvent event) override;
    Task<> OnEvent(BattleStartedEvent event) override;
    Task<> OnEvent(BattleEndedEvent event) override;
    Task<> OnEvent(CharacterSelectionViewOpenedEvent event) override;
    Task<> OnEvent(ScreenPushedEvent event) override;
    Task<> OnEvent(ScreenPoppedEvent event) override;

    void StartBattleTutorial(const BattleId& battleId, TriggerTime now);
    void QueueTutorialAfter(const SimActionData& action);
    void QueueTutorial(const std::string& tutorialId, bool runAfterClaimView);
    void RunQueuedTutorial();
    Task<> RunBetweenSaves(std::string tutorialId);

    /// Holds periodic saving paused for as long as a tutorial runs, however it ends; the last to end resumes it and
    /// saves. One that the service's disposal ends saves nothing more: the next login starts the saver afresh.
    class SavingPause {
    public:
        explicit SavingPause(TutorialTriggerService& service);
        SavingPause(const SavingPause&) = delete;
        SavingPause& operator=(const SavingPause&) = delete;
        ~SavingPause();

    private:
        TutorialTriggerService& _service;
    };

    Handle<ITutorialManager> _tutorialManager;
    Handle<IEventBus> _eventBus;
    Handle<TutorialTriggersConfig> _tutorialTriggersConfig;
    Handle<MainHubInitialViewSetter> _mainHubInitialViewSetter;
    Handle<IUserDataSerializationService> _userDataSerializationService;
    Handle<IUserStateSaver> _userStateSaver;
    TutorialTriggerUserData _tutorialTriggerUserData;
    QueuedTutorialState _queuedTutorialState;
    Task<> _battleTutorial;
    Subscription _triggers;
    Subscription _pops;
    Subscription _saving;
    CancellationScope _runs;
    int _runsPausingSaves = 0;
    bool _disposed = false;
};

} // namespace Duskmere
