/*
 * Declares the bindable categories of clothes, from a plain list item to the wardrobe's filtering
 * buttons and the selector that holds them. The selector builds the buttons once and afterwards
 * only passes them the tag to filter by.
 */
#pragma once

#include "characters/clothes/ClothesData.h"
#include "databinding/Bindables.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Hears which category was pressed, and its pieces that pass the filter.
using CategoryPressedCallback =
    std::function<void(const ClothesCategory& category, const std::vector<ClothesData>& clothes)>;

// A category as a list item. It serves as it is where only the category is shown, and as the base
// of the wardrobe's button.
class ClothesCategoryBindable : public BindableObject {
public:
    Property<ClothesCategory> CategoryId{this, "CategoryId"};

    explicit ClothesCategoryBindable(ClothesCategory category);
    static void Describe(TypeBuilder<ClothesCategoryBindable>& type);
};

/// A category's button in the wardrobe, which counts the pieces that pass the tag filter.
class ClothesCategoryButtonBindable final : public ClothesCategoryBindable {
public:
    CommandProperty OnCategoryPressed{this, "OnCategoryPressed"};
    Property<int> ClothesCount{this, "ClothesCount"};

    ClothesCategoryButtonBindable(ClothesCategory category, std::vector<ClothesData> categoryClothes,
                                  CategoryPressedCallback onCategoryPressed);
    static void Describe(TypeBuilder<ClothesCategoryButtonBindable>& type);

    // No tag lets every piece of the category through.
    void OnGettingFilterBy(const std::optional<TagId>& tag);

private:
    std::vector<ClothesData> GetFilteredClothesForTag(const TagId& tag) const;

    // The category's pieces as given at construction. Filtering copies from this list and leaves
    // it whole, so that a later tag can bring pieces back.
    std::vector<ClothesData> _categoryClothes;
    // What the latest filter let through. ClothesCount is its size, so the two must change
    // together.
    std::vector<ClothesData> _filteredClothes;
};

/// The wardrobe's category buttons.
class ClothesCategorySelectorBindable final : public BindableObject {
public:
    ListProperty<std::shared_ptr<ClothesCategoryButtonBindable>> Categories{this, "Categories"};

    ClothesCategorySelectorBindable(const std::vector<ClothesCategory>& categories,
                                    const std::vector<ClothesData>& clothesOwnedForCharacter,
                                    const CategoryPressedCallback& onCategorySelected);
    static void Describe(TypeBuilder<ClothesCategorySelectorBindable>& type);

    void RefreshFilter(const std::optional<TagId>& tag);
};

} // namespace Duskmere
