#pragma once

#include "ui/scenes/BattleRecords.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

void Describe(TypeBuilder<BattleResult::BattleOutcome>& type);

struct BattleFinishedPopupViewModelData final : IScreenData {
    Duskmere::BattleResult::BattleOutcome BattleResult = Duskmere::BattleResult::BattleOutcome::Lose;
    std::function<void()> PopupClosed;
};

/// Says that a battle was lost or left. The battle ends when its button is pressed.
class BattleFinishedPopupViewModel final : public ViewModelBase {
public:
    Property<Duskmere::BattleResult::BattleOutcome> BattleResult{this, "BattleResult"};
    CommandProperty GoButtonClicked{this, "GoButtonClicked"};

    static void Describe(TypeBuilder<BattleFinishedPopupViewModel>& type);

private:
    void OnStart() override;
};

} // namespace Duskmere
