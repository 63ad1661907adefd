#pragma once

#include "characters/clothes/ClothesData.h"

namespace Duskmere {

/// The catalogue of clothes, in configuration order, and the rules of what cannot be worn together.
class ClothesServiceData {
public:
    void AddClothesData(ClothesData clothes);
    void AddCategoryCombinationRestriction(const ClothesCategory& category, const ClothesCategory& cantCombineCategory);
    void AddSubCategoryCombinationRestriction(const ClothesSubCategoryId& subCategory,
                                              const ClothesSubCategoryId& cantCombineSubCategory);

    bool HasClothes(const ClothesId& clothesId) const { return _clothes.Contains(clothesId); }
    const ClothesData& GetClothesData(const ClothesId& clothesId) const;
    std::vector<ClothesData> GetAllClothesForCharacter(const CharacterId& characterId) const;
    std::vector<ClothesId> GetClothesWithTag(const TagId& tagId) const;
    std::vector<ClothesData> GetClothesWithStatBuff(const StatType& stat) const;
    /// The categories of the pieces, each once, in catalogue order.
    std::vector<ClothesCategory> GetCategories() const;

    // What comes off when a piece of that kind is put on, in order; empty without a rule.
    std::span<const ClothesCategory> GetCategoryRestrictions(const ClothesCategory& category) const;
    std::span<const ClothesSubCategoryId> GetSubCategoryRestrictions(const ClothesSubCategoryId& subCategory) const;

private:
    std::vector<ClothesData> Select(const std::function<bool(const ClothesData&)>& matches) const;

    OrderedMap<ClothesId, ClothesData> _clothes;
    OrderedMap<ClothesCategory, std::vector<ClothesCategory>> _categoryRules;
    OrderedMap<ClothesSubCategoryId, std::vector<ClothesSubCategoryId>> _subCategoryRules;
};

} // namespace Duskmere
