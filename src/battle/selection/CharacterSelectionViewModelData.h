#pragma once

#include "foundation/game/ids/WorldIds.h"
#include "ui/scenes/BattleRecords.h"
#include "ui/screens/IScreenData.h"

namespace Duskmere {

/// What the view "CharacterSelectionView" is opened with. Closing the view is up to whoever opened it.
struct CharacterSelectionViewModelData final : IScreenData {
    Duskmere::BattleId BattleId;
    /// The main character comes first.
    std::function<void(std::vector<BattleCharacterDefinition>)> CharactersSelected;
    std::function<void()> SelectionCanceled;
    /// It is only shown.
    int EnergyCost = 0;
};

} // namespace Duskmere
