/*
 * Takes a story into a battle and back. Entering opens the character selection with callbacks for
 * a chosen team, a cancelled choice and a failure; a chosen team closes that view and pushes the
 * battle scene, whose result decides how the story goes on. The command continues only after a
 * win, so its block is held through the selection and the fight. Cancelling or not winning
 * finishes the story as aborted, and failures go to the flowchart.
 */
#include "story/telling/commands/StartCombatCommand.h"

#include "battle/selection/CharacterSelectionViewModelData.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/core/Log.h"
#include "platform/tasks/Waits.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere {

void StartCombatCommand::Describe(TypeBuilder<StartCombatCommand>& type) {
    using Self = StartCombatCommand;
    type.Base<StoryCommand>();
    Present(type, "StartCombat", {"Combat", "Start Combat", "Starts a battle", Rgb(150, 40, 95)});
    type.Fields<&Self::_continuationBlock>();
    type.Inject<&Self::_sceneLoader, &Self::_screensNavigationService, &Self::_mainHubInitialViewSetter>();
}

void StartCombatCommand::OnEnter() {
    // Kept in a field because the battle scene is pushed later, from a callback, when this method
    // has long returned.
    _battleId = GetFlowchart().GetVariable<BattleIdVariable>(BattleIdVariableName).Get();

    // The callbacks outlive this call, so they capture a handle to the command.
    const Handle self(this);
    const auto selection = std::make_shared<CharacterSelectionViewModelData>();
    selection->BattleId = _battleId;
    selection->EnergyCost = ViewModel().EnergyCost();
    selection->CharactersSelected = [self](auto team) { self->OnCharactersSelected(std::move(team)); };
    selection->SelectionCanceled = [self] { self->ViewModel().FinishStoryTelling(/*aborted=*/true); };
    // The story cannot go on without its fight, as when the screen cannot open at all.
    selection->OnGivenUp = [self](const std::exception_ptr& failure) {
        // The failure may arrive when the command no longer exists, and then there is no flowchart
        // to tell.
        if (self) {
            self->GetFlowchart().CommandFailed(failure);
        }
    };
    _screensNavigationService->PushView(GlobalStrings::Views::CharacterSelectionView, ScreenEnterAnimationType::None,
                                        selection);
}

void StartCombatCommand::OnCharactersSelected(std::vector<BattleCharacterDefinition> team) {
    // The selection view was pushed by this command, and it is taken away before the battle scene
    // comes up.
    _screensNavigationService->PopView(ScreenExitAnimationType::None);
    // Nobody awaits this task, so SwitchToBattle has to report a failed start itself.
    SwitchToBattle(std::move(team)).Forget();
}

Task<> StartCombatCommand::SwitchToBattle(std::vector<BattleCharacterDefinition> team) {
    // The scene loader and the view model are used only after this switch, whichever thread the
    // selection called back on.
    co_await SwitchToMainThread();
    const auto onFinished = [self = Handle(this)](const BattleResult& result) { self->OnBattleFinished(result); };
    std::exception_ptr failure;
    try {
        co_await _sceneLoader->PushBattleScene(_battleId, onFinished, std::move(team), ViewModel().SimActionId(),
                                               /*minimumWaitTimeInMilis=*/0, /*enableUI=*/true);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        // Logged here, since the story only tells why.
        Log::Exception(failure);
        GetFlowchart().CommandFailed(failure);
    }
}

void StartCombatCommand::OnBattleFinished(const BattleResult& result) {
    if (result.Outcome == BattleResult::BattleOutcome::Win) {
        // This lets the rest of the block go on before the continuation block is started.
        Continue();
        GetFlowchart().ExecuteBlock(_continuationBlock);
        return;
    }
    // Only a defeat chooses the view that the hub shows next. Any other result without a win
    // leaves that choice alone, and both end in the abort below.
    if (result.Outcome == BattleResult::BattleOutcome::Lose) {
        _mainHubInitialViewSetter->SetNextView(GlobalStrings::Views::ContactListView);
    }
    ViewModel().FinishStoryTelling(/*aborted=*/true);
}

} // namespace Duskmere
