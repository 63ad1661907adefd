/*
 * Puts the level-up tables and the rules that read them behind two interfaces, one for asking and
 * one for filling. Questions about a character's price, limit or level-up go to the logic, while
 * plain lookups go straight to the tables. The constructor hands the service to the parsers, and
 * the logic sees the rows added later because it refers to the same tables object.
 */
#pragma once

#include "characters/levelup/LevelUpItemsLogic.h"
#include "foundation/framework/login/ILoginService.h"

namespace Duskmere {

/// A facade over the level-up tables and rules. It is created at its first use, which must come after the login.
class LevelUpItemsService final : public Object, public ILevelUpItemsService, public ILevelUpServiceInitializer {
public:
    LevelUpItemsService(Handle<IInventoryService> inventoryService, Handle<ICharactersService> charactersService,
                        Handle<ILoginDataProvider> loginData);

    ResourceCost GetLevelUpNeededResources(const CharacterId& characterId) const override {
        return _logic.GetLevelUpNeededResources(characterId);
    }
    RarityType GetItemRarity(const LevelUpItemId& levelUpItemId) const override {
        return _data.GetLevelUpItem(levelUpItemId).Rarity;
    }
    bool CanCharacterLevelUp(const CharacterId& characterId) const override {
        return _logic.CanCharacterLevelUp(characterId);
    }
    bool IsCharacterAtMaxLevel(const CharacterId& characterId) const override {
        return _logic.IsCharacterAtMaxLevel(characterId);
    }
    void LevelUpCharacter(const CharacterId& characterId) override { _logic.LevelUpCharacter(characterId); }
    const LevelUpItemData& GetLevelUpItem(const LevelUpItemId& levelUpItemId) const override {
        return _data.GetLevelUpItem(levelUpItemId);
    }
    // Takes the rarity as given, without the heroine's switch to her own rows that the
    // character-based methods make.
    const LevelUpItemProgressionData& GetLevelUpData(const RarityType& rarity, int level) const override {
        return _data.GetLevelUpData(rarity, level);
    }
    const CharacterLevelUpItems& GetCharacterLevelUpData(const CharacterId& id) const override {
        return _data.GetCharacterLevelUpData(id);
    }

    void AddItemConfiguration(LevelUpItemData data) override { _data.AddItemConfiguration(std::move(data)); }
    // Joins the two halves of a price row; a second row for the same rarity and level throws.
    void AddLevelUpData(const RarityType& rarity, int level, LevelUpItemAmounts amounts, ResourceCost cost) override {
        _data.AddLevelUpData(rarity, level, {amounts, std::move(cost)});
    }
    void AddCharacterLevelUpData(const CharacterId& id, CharacterLevelUpItems ids) override {
        _data.AddCharacterLevelUpData(id, std::move(ids));
    }

private:
    // Declared before _logic, which keeps a reference to it, so that the tables are built first
    // and destroyed last.
    LevelUpItemsServiceData _data;
    LevelUpItemsLogic _logic;
};

} // namespace Duskmere
