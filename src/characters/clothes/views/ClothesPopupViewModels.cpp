/*
 * Fills the two clothes popups from the screen data they were opened with, once, at their start.
 * One wraps a piece in a bindable item, the other turns a list of categories into list items.
 */
#include "characters/clothes/views/ClothesPopupViewModels.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void ClothesDescriptionPopupViewModel::Describe(TypeBuilder<ClothesDescriptionPopupViewModel>& type) {
    using Self = ClothesDescriptionPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::Clothes>();
    type.Inject<&Self::_tagsService>();
}

void ClothesDescriptionPopupViewModel::OnStart() {
    // The data is dereferenced unchecked, so this popup must be opened with its own kind of data,
    // as the describe command does.
    Clothes = std::make_shared<ClothesItemBindable>(_tagsService,
                                                    GetScreenData<ClothesDescriptionPopupViewModelData>()->ClothesData);
}

void WardrobeMissingClothesPopupViewModel::Describe(TypeBuilder<WardrobeMissingClothesPopupViewModel>& type) {
    type.Base<ViewModelBase>();
    type.Properties<&WardrobeMissingClothesPopupViewModel::MissingClothesCategories,
                    &WardrobeMissingClothesPopupViewModel::Categories>();
}

void WardrobeMissingClothesPopupViewModel::OnStart() {
    if (const auto data = GetScreenData<WardrobeMissingClothesPopupScreenModelData>()) {
        MissingClothesCategories = data->MissingClothesCategories;
    }
    // Reads the property back, so the items match it even when no data came and it kept its
    // initial value.
    for (const ClothesCategory& category : MissingClothesCategories.Get()) {
        Categories->Add(std::make_shared<ClothesCategoryBindable>(category));
    }
}

} // namespace Duskmere
