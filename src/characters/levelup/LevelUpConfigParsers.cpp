/*
 * Reads level-up materials, level prices and each character's materials from configuration rows
 * and hands them to the initializer. Amounts and materials share the same slot numbers, which ties
 * a price to the materials it asks for.
 */
#include "characters/levelup/LevelUpConfigParsers.h"

#include "foundation/game/utils/GlobalStrings.h"

namespace Duskmere {
namespace {

// Columns count from 1 and slots from 0: index 0 gives "_Lvlupitem_1", and its amount stands in
// "_Lvlupitem_1_Amount".
std::string ItemKey(std::size_t index) {
    return fmt::format("_Lvlupitem_{}", index + 1);
}

} // namespace

void LevelUpItemsConfigParser::LoadLevelUpItems() {
    for (const ConfigRow& row : _config) {
        const auto id = row.Get<LevelUpItemId>("_LvlUpItemID");
        _initializer.AddItemConfiguration({
            .Id = id,
            .Name = row.Get<std::string>("_LvlUpItemName"),
            .Rarity = row.Get<RarityType>("_LvlUpItemRarity"),
            .Description = row.Get<std::string>("_LvlUpItemDescription"),
        });
        // Without this the inventory would count the item as generic when it splits a cost by
        // type.
        _inventoryService.RegisterResourceType(id, GlobalStrings::ResourceTypes::TYPE_LEVEL_ITEM_ID);
    }
}

void CharactersLevelUpConfigParser::LoadLevelUpCosts() {
    for (const ConfigRow& row : _config) {
        const auto level = row.Get<int>("_CharacterLevel");
        const auto rarity = row.Get<RarityType>("_CharacterRarity");
        const auto currency = row.Get<std::string>("_CostCurrency");
        const ResourceCost price(currency, row.Get<int>("_CostAmount"));
        LevelUpItemAmounts amounts{};
        for (std::size_t index = 0; index < amounts.size(); ++index) {
            // A missing column means that none of this item is asked.
            amounts[index] = row.Find<std::int64_t>(ItemKey(index) + "_Amount").value_or(0);
        }
        _initializer.AddLevelUpData(rarity, level, amounts, price);
    }
}

void CharactersLevelUpConfigParser::LoadCharacterItems() {
    for (const ConfigRow& row : _characters) {
        CharacterLevelUpItems items;
        for (std::size_t index = 0; index < items.size(); ++index) {
            // An absent item leaves its slot empty and the later ones do not move up, so each
            // still matches its amount.
            items[index] = row.Find<LevelUpItemId>(ItemKey(index));
        }
        _initializer.AddCharacterLevelUpData(row.Get<CharacterId>("_CharacterID"), std::move(items));
    }
}

} // namespace Duskmere
