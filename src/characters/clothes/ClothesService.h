/*
 * Gives the game one object for clothes and passes each call to the part that answers it.
 * ClothesServiceData holds the configured pieces and rules, ClothesServiceUserData what each
 * character wears, and ClothesServiceLogic the operations that combine them or need other
 * services. The configuration readers fill the same object through AddClothesData and the
 * restriction methods while OnEvent runs, so questions and changes make sense only after login.
 */
#pragma once

#include "characters/clothes/ClothesServiceLogic.h"
#include "characters/clothes/IClothesService.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"

namespace Duskmere {

/// A facade over the catalogue of clothes, what is worn, and the rules of dressing.
class ClothesService final : public Object,
                             public IClothesService,
                             public IClothesServiceInitializer,
                             public IDisposable,
                             IEventListener<LoginDataEvent> {
public:
    ClothesService(Handle<IInventoryService> inventoryService, Handle<ICharactersService> charactersService,
                   Handle<IStatModifierRegistrator> statModifiers, Handle<IEventBus> eventBus,
                   Handle<IUserDataSerializationService> serialization);

    // Throws ArgumentError when the character is not owned or no copy is free. Pieces that the
    // rules exclude come off first, each with its own event.
    void EquipClothesToCharacter(const ClothesId& clothesId, const CharacterId& characterId) override {
        _logic.EquipClothesToCharacter(clothesId, characterId);
    }
    void UnequipClothesFromCharacter(const ClothesId& clothesId, const CharacterId& characterId) override {
        _logic.UnequipClothesFromCharacter(clothesId, characterId);
    }
    bool IsClothesWithTagEquipped(const CharacterId& characterId, const TagId& tagId) const override {
        return _logic.IsClothesWithTagEquipped(characterId, tagId);
    }
    // Throws ArgumentOutOfRangeError for an id outside the catalogue, as GetClothesCategory does.
    // The reference points into the catalogue, not to a copy.
    const ClothesData& GetClothesData(const ClothesId& clothesId) const override {
        return _data.GetClothesData(clothesId);
    }
    std::vector<ClothesData> GetOwnedClothesForCharacter(const CharacterId& characterId) const override {
        return _logic.GetOwnedClothesForCharacter(characterId);
    }
    bool IsClothesEquippedToCharacter(const ClothesId& clothesId, const CharacterId& characterId) const override {
        return _userData.AreClothesEquippedToCharacter(clothesId, characterId);
    }
    int GetAmountOfClothesOwned(const ClothesId& clothesId) const override {
        return _logic.GetAmountOfClothesOwned(clothesId);
    }
    std::vector<ClothesCategory> GetMissingClothes(const CharacterId& characterId) const override {
        return _logic.GetMissingClothes(characterId);
    }
    ClothesCategory GetClothesCategory(const ClothesId& clothesId) const override {
        return _data.GetClothesData(clothesId).Category;
    }
    std::vector<ClothesId> GetEquippedClothes(const CharacterId& characterId) const override {
        return _logic.GetEquippedClothes(characterId);
    }

    // One-way: putting on a piece of the first kind takes off the second, but not the reverse
    // unless that rule is added too. A repeated rule throws.
    void AddCategoryCombinationRestriction(const ClothesCategory& category,
                                           const ClothesCategory& cantCombineCategory) override {
        _data.AddCategoryCombinationRestriction(category, cantCombineCategory);
    }
    void AddSubCategoryCombinationRestriction(const ClothesSubCategoryId& subCategory,
                                              const ClothesSubCategoryId& cantCombineSubCategory) override {
        _data.AddSubCategoryCombinationRestriction(subCategory, cantCombineSubCategory);
    }
    void AddClothesData(ClothesData clothes) override { _data.AddClothesData(std::move(clothes)); }

    void Dispose() override { _userData.Dispose(); }

private:
    Task<> OnEvent(LoginDataEvent event) override;

    Subscription _login;
    // The order of these three matters: members are built in it, and _userData is given _data,
    // while _logic keeps references to both. Destruction runs backwards, so _logic goes before
    // what it refers to.
    ClothesServiceData _data;
    ClothesServiceUserData _userData;
    ClothesServiceLogic _logic;
};

} // namespace Duskmere
