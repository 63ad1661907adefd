/*
 * Builds the level-up service from the configuration that comes with the login, loading the items
 * first, then the costs and the characters' items, with the service itself handed to the parsers
 * to fill.
 */
#include "characters/levelup/LevelUpItemsService.h"

#include "characters/levelup/LevelUpConfigParsers.h"

namespace Duskmere {

LevelUpItemsService::LevelUpItemsService(Handle<IInventoryService> inventoryService,
                                         Handle<ICharactersService> charactersService,
                                         Handle<ILoginDataProvider> loginData)
    : _logic(_data, inventoryService, std::move(charactersService)) {
    if (!loginData->LoggedIn()) {
        throw InvalidOperationError("The level-up items service was needed before the login; take it as Lazy");
    }
    const Json& config = loginData->LatestConfigData();
    // inventoryService is still usable here because the logic was given a copy, unlike
    // charactersService, which was moved.
    LevelUpItemsConfigParser(ConfigSection(config, "LevelUpItems"), *this, *inventoryService).LoadLevelUpItems();
    CharactersLevelUpConfigParser parser(ConfigSection(config, "CharactersLevelUp"),
                                         ConfigSection(config, "Characters"), *this);
    parser.LoadLevelUpCosts();
    parser.LoadCharacterItems();
}

} // namespace Duskmere
