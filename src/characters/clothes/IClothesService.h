#pragma once

#include "characters/clothes/ClothesData.h"

namespace Duskmere {

/// Who wears what. Whether a piece is owned is the inventory's to say.
class IClothesService {
public:
    virtual ~IClothesService() = default;

    /// First takes off what the piece cannot be combined with. Throws unless the character is owned and a copy is free.
    virtual void EquipClothesToCharacter(const ClothesId& clothesId, const CharacterId& characterId) = 0;
    /// Throws unless the character wears the piece.
    virtual void UnequipClothesFromCharacter(const ClothesId& clothesId, const CharacterId& characterId) = 0;
    virtual bool IsClothesWithTagEquipped(const CharacterId& characterId, const TagId& tagId) const = 0;
    /// Throws `ArgumentOutOfRangeError` for an unknown id. The reference lasts as long as the service.
    virtual const ClothesData& GetClothesData(const ClothesId& clothesId) const = 0;
    /// In catalogue order.
    virtual std::vector<ClothesData> GetOwnedClothesForCharacter(const CharacterId& characterId) const = 0;
    virtual bool IsClothesEquippedToCharacter(const ClothesId& clothesId, const CharacterId& characterId) const = 0;
    virtual int GetAmountOfClothesOwned(const ClothesId& clothesId) const = 0;
    /// What keeps the outfit from being complete: shoes, and a dress or else a bottom with a top or jacket.
    virtual std::vector<ClothesCategory> GetMissingClothes(const CharacterId& characterId) const = 0;
    virtual ClothesCategory GetClothesCategory(const ClothesId& clothesId) const = 0;
    /// In the order in which the pieces were first put on by anyone.
    virtual std::vector<ClothesId> GetEquippedClothes(const CharacterId& characterId) const = 0;

    // A rule is one-way: putting on a piece of the first kind takes off one of the second.
    virtual void AddCategoryCombinationRestriction(const ClothesCategory& category,
                                                   const ClothesCategory& cantCombineCategory) = 0;
    virtual void AddSubCategoryCombinationRestriction(const ClothesSubCategoryId& subCategory,
                                                      const ClothesSubCategoryId& cantCombineSubCategory) = 0;
};

/// How the section reader fills the catalogue of clothes.
class IClothesServiceInitializer {
public:
    virtual ~IClothesServiceInitializer() = default;

    /// A repeated id is an error.
    virtual void AddClothesData(ClothesData clothes) = 0;
};

} // namespace Duskmere
