#pragma once

#include "characters/inventory/IInventoryService.h"
#include "characters/levelup/ILevelUpItemsService.h"
#include "foundation/game/config/BaseConfigParser.h"

namespace Duskmere {

/// Reads "LevelUpItems", and tells the inventory which of its resources they are.
class LevelUpItemsConfigParser final : public BaseConfigParser {
public:
    LevelUpItemsConfigParser(ConfigSection config, ILevelUpServiceInitializer& initializer,
                             IInventoryService& inventoryService)
        : BaseConfigParser(std::move(config)), _initializer(initializer), _inventoryService(inventoryService) {}

    void LoadLevelUpItems();

private:
    ILevelUpServiceInitializer& _initializer;
    IInventoryService& _inventoryService;
};

/// Reads the costs of "CharactersLevelUp", and each character's items from "Characters".
class CharactersLevelUpConfigParser final : public BaseConfigParser {
public:
    CharactersLevelUpConfigParser(ConfigSection costs, ConfigSection characters,
                                  ILevelUpServiceInitializer& initializer)
        : BaseConfigParser(std::move(costs)), _characters(std::move(characters)), _initializer(initializer) {}

    void LoadLevelUpCosts();
    void LoadCharacterItems();

private:
    ConfigSection _characters;
    ILevelUpServiceInitializer& _initializer;
};

} // namespace Duskmere
