/*
 * Describes one level-up item and lists the owned characters whose next level needs it. On start
 * the item is set first, and then each contact and the heroine is tested against the price of
 * their next level. Those that pass are added as portraits at their current level.
 */
#include "characters/levelup/views/LevelUpItemDescriptionPopupViewModel.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void LevelUpItemDescriptionPopupViewModel::Describe(TypeBuilder<LevelUpItemDescriptionPopupViewModel>& type) {
    using Self = LevelUpItemDescriptionPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::LevelUpItem, &Self::Contacts>();
    type.Inject<&Self::_levelUpItemsService, &Self::_charactersService, &Self::_tagsService>();
}

void LevelUpItemDescriptionPopupViewModel::OnStart() {
    const auto data = GetScreenData<LevelUpItemDescriptionPopupViewModelData>();
    // Set before the loop, since NeedsItem compares prices with this item.
    LevelUpItem = LevelUpItemBindable::FromLevelUpItemData(_levelUpItemsService->GetLevelUpItem(data->LevelUpItemId),
                                                           data->Amount, false, true);

    std::vector<CharacterId> cast = _charactersService->GetAllContactIds();
    cast.push_back(CharacterConstants::MAIN_CHARACTER_ID);
    for (const CharacterId& id : cast) {
        if (NeedsItem(id)) {
            const BattleCharacterDefinition definition{id, _charactersService->GetLevel(id)};
            Contacts->Add(
                std::make_shared<BattleCharacterPortraitBindable>(definition, _charactersService, _tagsService));
        }
    }
}

bool LevelUpItemDescriptionPopupViewModel::NeedsItem(const CharacterId& characterId) const {
    // Max level is ruled out first, because the price lookup throws when there is no row for the
    // level.
    if (!_charactersService->IsCharacterOwned(characterId) ||
        _levelUpItemsService->IsCharacterAtMaxLevel(characterId)) {
        return false;
    }
    const ResourceCost price = _levelUpItemsService->GetLevelUpNeededResources(characterId);
    // Prices are keyed by name: one of 100 Gold and 2 Dust matches the item named Dust. How many
    // the player already holds plays no part.
    return std::ranges::any_of(price, [this](const auto& entry) { return entry.first == LevelUpItem->Id->Name(); });
}

} // namespace Duskmere
