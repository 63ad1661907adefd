/*
 * Splits a character's clothes into one wardrobe button per category and narrows them by tag. Each
 * button keeps its full share next to a filtered copy, and a new tag recomputes the copy and the
 * count from the full share. A press hands the callback the filtered copy as it stands at that
 * moment.
 */
#include "characters/clothes/views/ClothesCategoryBindables.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

namespace {

// Taken by value: the copy is cut down and returned, so the caller can split the same list again
// for the next category.
std::vector<ClothesData> GetCategoryClothes(std::vector<ClothesData> clothes, const ClothesCategory& category) {
    std::erase_if(clothes, [&](const ClothesData& piece) { return piece.Category != category; });
    return clothes;
}

} // namespace

ClothesCategoryBindable::ClothesCategoryBindable(ClothesCategory category) {
    CategoryId = std::move(category);
}

void ClothesCategoryBindable::Describe(TypeBuilder<ClothesCategoryBindable>& type) {
    type.Base<BindableObject>();
    type.Properties<&ClothesCategoryBindable::CategoryId>();
}

ClothesCategoryButtonBindable::ClothesCategoryButtonBindable(ClothesCategory category,
                                                             std::vector<ClothesData> categoryClothes,
                                                             CategoryPressedCallback onCategoryPressed)
    : ClothesCategoryBindable(std::move(category)), _categoryClothes(std::move(categoryClothes)) {
    // Run once without a tag, so that the list and the count are filled before any filter is
    // chosen.
    OnGettingFilterBy(std::nullopt);
    OnCategoryPressed = MakeCommand(this, [this, onCategoryPressed] {
        // The callback may be empty, and then a press does nothing.
        if (onCategoryPressed) {
            onCategoryPressed(CategoryId, _filteredClothes);
        }
    });
}

void ClothesCategoryButtonBindable::Describe(TypeBuilder<ClothesCategoryButtonBindable>& type) {
    using Self = ClothesCategoryButtonBindable;
    type.Base<ClothesCategoryBindable>();
    type.Properties<&Self::OnCategoryPressed, &Self::ClothesCount>();
}

void ClothesCategoryButtonBindable::OnGettingFilterBy(const std::optional<TagId>& tag) {
    // Starts from the full share, so filters do not pile up: of 5 pieces, a tag on 2 counts 2, a
    // next tag on 3 counts 3, and no tag counts 5 again.
    _filteredClothes = tag ? GetFilteredClothesForTag(*tag) : _categoryClothes;
    ClothesCount = static_cast<int>(_filteredClothes.size());
}

std::vector<ClothesData> ClothesCategoryButtonBindable::GetFilteredClothesForTag(const TagId& tag) const {
    std::vector<ClothesData> clothes = _categoryClothes;
    // A piece without tags drops out under any tag.
    std::erase_if(clothes, [&](const ClothesData& piece) { return std::ranges::count(piece.Tags, tag) == 0; });
    return clothes;
}

ClothesCategorySelectorBindable::ClothesCategorySelectorBindable(
    const std::vector<ClothesCategory>& categories, const std::vector<ClothesData>& clothesOwnedForCharacter,
    const CategoryPressedCallback& onCategorySelected) {
    for (const ClothesCategory& category : categories) {
        // A category without owned clothes still gets its button, with a count of 0.
        Categories->Add(std::make_shared<ClothesCategoryButtonBindable>(
            category, GetCategoryClothes(clothesOwnedForCharacter, category), onCategorySelected));
    }
}

void ClothesCategorySelectorBindable::Describe(TypeBuilder<ClothesCategorySelectorBindable>& type) {
    type.Base<BindableObject>();
    type.Properties<&ClothesCategorySelectorBindable::Categories>();
}

void ClothesCategorySelectorBindable::RefreshFilter(const std::optional<TagId>& tag) {
    for (const auto& button : *Categories) {
        button->OnGettingFilterBy(tag);
    }
}

} // namespace Duskmere
