/*
 * Finds the battle in the loaded scenes when the view starts, and passes a press of the exit
 * button on to it as a forced finish.
 */
#include "battle/screens/BattleMenuViewModel.h"

#include "battle/scene/BattleBindable.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/SceneManager.h"

namespace Duskmere {

void BattleMenuViewModel::Describe(TypeBuilder<BattleMenuViewModel>& type) {
    type.Base<ViewModelBase>();
    type.Properties<&BattleMenuViewModel::ExitButtonCommand>();
    type.Inject<&BattleMenuViewModel::_scenes>();
}

void BattleMenuViewModel::OnStart() {
    // Kept for OnExitButtonClicked, which uses it without searching again.
    _battleBindable = _scenes->FindComponent<BattleBindable>();
}

void BattleMenuViewModel::OnExitButtonClicked() {
    _battleBindable->ForceFinishBattle();
}

} // namespace Duskmere
