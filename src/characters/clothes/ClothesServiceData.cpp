/*
 * Stores the configured clothes and the exclusion rules and answers lookups over them. Pieces are
 * keyed by id, rules by the kind being put on, each with the list of kinds that it excludes.
 * Searches by wearer, stat, tag or category scan the whole catalogue and return copies in its
 * order, while GetClothesData and the restriction getters refer to the stored values, which must
 * outlive that use.
 */
#include "characters/clothes/ClothesServiceData.h"

namespace Duskmere {
namespace {

// Stores one direction only. After the rule dress to top, the list of dress is {top} and that of
// top is untouched; adding dress to top again throws, while top to dress is a separate rule.
template <class Kind>
void AddRule(OrderedMap<Kind, std::vector<Kind>>& rules, const Kind& kind, const Kind& excluded) {
    std::vector<Kind>& excludedKinds = rules[kind];
    if (std::ranges::count(excludedKinds, excluded) > 0) {
        throw Error(fmt::format("There is already a rule between {0} and {1}", kind, excluded));
    }
    excludedKinds.push_back(excluded);
}

template <class Kind>
std::span<const Kind> RulesOf(const OrderedMap<Kind, std::vector<Kind>>& rules, const Kind& kind) {
    const std::vector<Kind>* excludedKinds = rules.Find(kind);
    // A kind without rules gives an empty span, so callers can loop without a check. Otherwise the
    // span views the stored list, and adding a rule to that kind may invalidate it.
    return excludedKinds ? std::span(*excludedKinds) : std::span<const Kind>();
}

} // namespace

void ClothesServiceData::AddClothesData(ClothesData clothes) {
    // Copied before the move, since the order in which arguments are evaluated is unspecified.
    const ClothesId id = clothes.Id;
    _clothes.Add(id, std::move(clothes));
}

void ClothesServiceData::AddCategoryCombinationRestriction(const ClothesCategory& category,
                                                           const ClothesCategory& cantCombineCategory) {
    AddRule(_categoryRules, category, cantCombineCategory);
}

void ClothesServiceData::AddSubCategoryCombinationRestriction(const ClothesSubCategoryId& subCategory,
                                                              const ClothesSubCategoryId& cantCombineSubCategory) {
    AddRule(_subCategoryRules, subCategory, cantCombineSubCategory);
}

const ClothesData& ClothesServiceData::GetClothesData(const ClothesId& clothesId) const {
    if (const ClothesData* clothes = _clothes.Find(clothesId)) {
        return *clothes;
    }
    throw ArgumentOutOfRangeError(fmt::format("clothes {} is not defined", clothesId));
}

std::vector<ClothesData> ClothesServiceData::GetAllClothesForCharacter(const CharacterId& characterId) const {
    return Select([&](const ClothesData& clothes) { return clothes.Wearer == characterId; });
}

std::vector<ClothesId> ClothesServiceData::GetClothesWithTag(const TagId& tagId) const {
    std::vector<ClothesId> ids;
    for (const auto& [id, clothes] : _clothes) {
        if (std::ranges::count(clothes.Tags, tagId) > 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<ClothesData> ClothesServiceData::GetClothesWithStatBuff(const StatType& stat) const {
    // A piece without a stat never matches, because an empty optional is unequal to any value.
    return Select([&](const ClothesData& clothes) { return clothes.StatBuff == stat; });
}

std::vector<ClothesCategory> ClothesServiceData::GetCategories() const {
    std::vector<ClothesCategory> categories;
    for (const auto& [id, clothes] : _clothes) {
        if (std::ranges::count(categories, clothes.Category) == 0) {
            categories.push_back(clothes.Category);
        }
    }
    return categories;
}

std::span<const ClothesCategory> ClothesServiceData::GetCategoryRestrictions(const ClothesCategory& category) const {
    return RulesOf(_categoryRules, category);
}

std::span<const ClothesSubCategoryId>
ClothesServiceData::GetSubCategoryRestrictions(const ClothesSubCategoryId& subCategory) const {
    return RulesOf(_subCategoryRules, subCategory);
}

std::vector<ClothesData> ClothesServiceData::Select(const std::function<bool(const ClothesData&)>& matches) const {
    std::vector<ClothesData> selected;
    for (const auto& [id, clothes] : _clothes) {
        if (matches(clothes)) {
            selected.push_back(clothes);
        }
    }
    return selected;
}

} // namespace Duskmere
