/*
 * Fills the level-up popup with the levels and stats on both sides of the step. On start it takes
 * the character from the screen data, reads the level, and lists each stat of the chosen
 * categories at the old and the new level. The level-up must already have been applied when the
 * popup opens, as the level read is shown as the new one.
 */
#include "characters/levelup/views/LevelUpCharacterPopupViewModel.h"

#include "characters/stats/StatsHelper.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

LeveledUpStatBindable::LeveledUpStatBindable(StatType stat, int initialValue, int finalValue) {
    Stat = std::move(stat);
    InitialValue = initialValue;
    FinalValue = finalValue;
}

void LeveledUpStatBindable::Describe(TypeBuilder<LeveledUpStatBindable>& type) {
    using Self = LeveledUpStatBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Stat, &Self::InitialValue, &Self::FinalValue>();
}

void LevelUpCharacterPopupViewModel::Describe(TypeBuilder<LevelUpCharacterPopupViewModel>& type) {
    using Self = LevelUpCharacterPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::CharacterId, &Self::InitialLevel, &Self::FinalLevel, &Self::Stats>();
    type.Inject<&Self::_charactersService>();
}

void LevelUpCharacterPopupViewModel::OnStart() {
    CharacterId = GetScreenData<LevelUpCharacterPopupViewModelData>()->CharacterId;
    FinalLevel = _charactersService->GetLevel(CharacterId);
    // GetLevel already counts the new level: a reading of 5 is shown as 4 to 5.
    InitialLevel = FinalLevel - 1;
    // CharacterId and both levels have to be set by now, because AddStats reads them.
    AddStats(StatCategory::COMBAT);
    if (CharacterId == CharacterConstants::MAIN_CHARACTER_ID) {
        AddStats(StatCategory::SIMULATION);
    }
}

void LevelUpCharacterPopupViewModel::AddStats(const StatCategory& category) {
    // Stats that don't change are listed too, with equal values.
    for (const StatType& stat : StatsHelper::GetStatTypesFromCategory(category)) {
        const int before = _charactersService->GetScaledStatValue(CharacterId, InitialLevel, stat);
        const int after = _charactersService->GetScaledStatValue(CharacterId, FinalLevel, stat);
        Stats->Add(std::make_shared<LeveledUpStatBindable>(stat, before, after));
    }
}

} // namespace Duskmere
