#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "characters/clothes/ClothesServiceUserData.h"
#include "characters/inventory/IInventoryService.h"
#include "characters/stats/IStatModifier.h"
#include "foundation/eventbus/IEventBus.h"

namespace Duskmere {

/// The rules of dressing: what may be put on, what comes off for it, and the bonuses of what is worn.
class ClothesServiceLogic {
public:
    ClothesServiceLogic(Handle<IInventoryService> inventoryService, Handle<ICharactersService> charactersService,
                        Handle<IStatModifierRegistrator> statModifiers, Handle<IEventBus> eventBus,
                        const ClothesServiceData& data, ClothesServiceUserData& userData);

    /// Her bonuses are those of what she wears under today's catalogue: the saved ones may come from a piece that an
    /// update took away, or from a stat that it changed.
    void GiveBonusesOfWhatIsWorn();

    void EquipClothesToCharacter(const ClothesId& clothesId, const CharacterId& characterId);
    void UnequipClothesFromCharacter(const ClothesId& clothesId, const CharacterId& characterId);

    std::vector<ClothesData> GetOwnedClothesForCharacter(const CharacterId& characterId) const;
    int GetAmountOfClothesOwned(const ClothesId& clothesId) const;
    bool IsClothesOwned(const ClothesId& clothesId) const { return GetAmountOfClothesOwned(clothesId) > 0; }
    std::vector<ClothesCategory> GetMissingClothes(const CharacterId& characterId) const;
    std::vector<ClothesId> GetEquippedClothes(const CharacterId& characterId) const;
    bool IsClothesWithTagEquipped(const CharacterId& characterId, const TagId& tagId) const;
    bool CanCombineCategories(const ClothesCategory& putOn, const ClothesCategory& worn) const;
    bool CanCombineSubCategories(const ClothesSubCategoryId& putOn, const ClothesSubCategoryId& worn) const;

private:
    void CheckRestrictionsAndUnequipIfNeeded(const ClothesData& clothes, const CharacterId& characterId);
    void CheckAndApplyCategoryRestrictions(const ClothesCategory& category, const CharacterId& characterId);
    void CheckAndApplySubCategoryRestrictions(const ClothesSubCategoryId& subCategory, const CharacterId& characterId);

    bool IsClothesBonus(const IStatModifier& modifier) const;
    /// What the outfit lacks, whether or not she owns anything to fill it with.
    std::vector<ClothesCategory> MissingFromTheOutfit(const CharacterId& characterId) const;
    bool OwnsAnyOf(const ClothesCategory& category, const CharacterId& characterId) const;
    void RegisterStatModifierIfNeeded(const ClothesData& clothes, const CharacterId& characterId);
    void UnregisterStatModifier(const ClothesData& clothes, const CharacterId& characterId);

    Handle<IInventoryService> _inventoryService;
    Handle<ICharactersService> _charactersService;
    Handle<IStatModifierRegistrator> _statModifiers;
    Handle<IEventBus> _eventBus;
    const ClothesServiceData& _data;
    ClothesServiceUserData& _userData;
};

} // namespace Duskmere
