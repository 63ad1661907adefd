/*
 * Works out what a character's next level costs and carries out the purchase. The character's
 * current level and cost rarity pick a price row, and that row's amounts are matched by position
 * with the character's own items. Being at max level means that such a row is lacking, so that
 * check has to come before a price is asked for.
 */
#include "characters/levelup/LevelUpItemsLogic.h"

namespace Duskmere {
namespace {

/// The heroine pays by rows of her own.
const RarityType MainCharacterRarity{"MC"};

} // namespace

LevelUpItemsLogic::LevelUpItemsLogic(const LevelUpItemsServiceData& data, Handle<IInventoryService> inventoryService,
                                     Handle<ICharactersService> charactersService)
    : _data(data), _inventoryService(std::move(inventoryService)), _charactersService(std::move(charactersService)) {}

ResourceCost LevelUpItemsLogic::GetLevelUpNeededResources(const CharacterId& id) const {
    const int level = _charactersService->GetLevel(id);
    const CharacterLevelUpItems& items = _data.GetCharacterLevelUpData(id);
    const LevelUpItemProgressionData& step = _data.GetLevelUpData(CostRarityOf(id), level);

    OrderedMap<std::string, std::int64_t> amounts{step.Cost.First()};
    // Slots pair up by index: items {A, B, empty} with amounts {2, 0, 0} add only 2 of A, while
    // amounts {2, 0, 1} throw for item 3.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (step.ItemsAmount[index] <= 0) {
            continue;
        }
        if (!items[index]) {
            throw KeyNotFoundError(fmt::format("Character {} has no level-up item {}", id, index + 1));
        }
        amounts.Add(items[index]->Name(), step.ItemsAmount[index]);
    }
    return ResourceCost(std::vector<ResourceAmount>(amounts.begin(), amounts.end()));
}

bool LevelUpItemsLogic::CanCharacterLevelUp(const CharacterId& id) const {
    // The order matters: at max level there may be no price row, and asking for the price would
    // then throw instead of giving false.
    return !IsCharacterAtMaxLevel(id) && _inventoryService->CanConsume(GetLevelUpNeededResources(id));
}

/// The heroine stops where either her rarity's rows or her own run out.
bool LevelUpItemsLogic::IsCharacterAtMaxLevel(const CharacterId& id) const {
    const int level = _charactersService->GetLevel(id);
    return !_data.HasLevelUpData(_charactersService->GetConfiguration(id).Rarity, level) ||
           !_data.HasLevelUpData(CostRarityOf(id), level);
}

void LevelUpItemsLogic::LevelUpCharacter(const CharacterId& id) {
    if (!CanCharacterLevelUp(id)) {
        throw Error(fmt::format("Trying to level up character {} when isn't possible", id));
    }
    // Paid before the level is raised, since the price is looked up by the current level: going
    // from 3 to 4 costs row 3.
    _inventoryService->Consume(GetLevelUpNeededResources(id), false, "CharacterView", std::nullopt,
                               RewardType::LEVEL_UP_ITEMS);
    _charactersService->LevelUpCharacter(id);
}

const RarityType& LevelUpItemsLogic::CostRarityOf(const CharacterId& id) const {
    return id == CharacterConstants::MAIN_CHARACTER_ID ? MainCharacterRarity
                                                       : _charactersService->GetConfiguration(id).Rarity;
}

} // namespace Duskmere
