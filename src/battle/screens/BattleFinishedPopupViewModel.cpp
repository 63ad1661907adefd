/*
 * Takes the outcome and the closing callback from the screen data and offers them to the view as a
 * property and a command.
 */
#include "battle/screens/BattleFinishedPopupViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void Describe(TypeBuilder<BattleResult::BattleOutcome>& type) {
    using enum BattleResult::BattleOutcome;
    type.Values<Win, Lose, Cancelled>();
}

void BattleFinishedPopupViewModel::Describe(TypeBuilder<BattleFinishedPopupViewModel>& type) {
    using Self = BattleFinishedPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::BattleResult, &Self::GoButtonClicked>();
}

void BattleFinishedPopupViewModel::OnStart() {
    const auto data = GetScreenData<BattleFinishedPopupViewModelData>();
    BattleResult = data->BattleResult;
    // An empty callback is refused on opening, since calling an empty std::function would throw
    // only when the button is pressed.
    if (!data->PopupClosed) {
        throw ArgumentNullError("PopupClosed");
    }
    GoButtonClicked = MakeCommand(this, [popupClosed = data->PopupClosed] { popupClosed(); });
}

} // namespace Duskmere
