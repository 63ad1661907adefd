#pragma once

#include "characters/clothes/views/ClothesCategoryBindables.h"
#include "characters/clothes/views/ClothesItemBindables.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

struct ClothesDescriptionPopupViewModelData final : IScreenData {
    explicit ClothesDescriptionPopupViewModelData(Duskmere::ClothesData clothesData)
        : ClothesData(std::move(clothesData)) {}

    Duskmere::ClothesData ClothesData;
};

/// The popup that describes a piece of clothing.
class ClothesDescriptionPopupViewModel final : public ViewModelBase {
public:
    Property<std::shared_ptr<ClothesItemBindable>> Clothes{this, "Clothes"};

    static void Describe(TypeBuilder<ClothesDescriptionPopupViewModel>& type);

private:
    void OnStart() override;

    Injected<ITagsService> _tagsService;
};

struct WardrobeMissingClothesPopupScreenModelData final : IScreenData {
    explicit WardrobeMissingClothesPopupScreenModelData(std::vector<ClothesCategory> missingClothesCategories)
        : MissingClothesCategories(std::move(missingClothesCategories)) {}

    std::vector<ClothesCategory> MissingClothesCategories;
};

/// The popup that says what the heroine must put on before she leaves the wardrobe.
class WardrobeMissingClothesPopupViewModel final : public ViewModelBase {
public:
    Property<std::vector<ClothesCategory>> MissingClothesCategories{this, "MissingClothesCategories"};
    /// The same, as items for a list.
    ListProperty<std::shared_ptr<ClothesCategoryBindable>> Categories{this, "Categories"};

    static void Describe(TypeBuilder<WardrobeMissingClothesPopupViewModel>& type);

private:
    void OnStart() override;
};

} // namespace Duskmere
