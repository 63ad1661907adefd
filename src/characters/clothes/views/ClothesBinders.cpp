/*
 * Supplies the sprites and text that bound views show for clothes and their categories. The icon
 * binders leave the binding to their common base and only choose the loader call, while the name
 * binder sets its text itself.
 */
#include "characters/clothes/views/ClothesBinders.h"

#include "characters/clothes/IClothesService.h"

namespace Duskmere {

void ClothesCategoryIconBinder::Describe(TypeBuilder<ClothesCategoryIconBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&ClothesCategoryIconBinder::_categoryPath>();
}

std::shared_ptr<Sprite> ClothesCategoryIconBinder::GetIcon(const ClothesCategory& id, IUiLoaderService& loader) {
    return loader.GetClothesCategorySprite(id);
}

void ClothesIconBinder::Describe(TypeBuilder<ClothesIconBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&ClothesIconBinder::_clothesIdPath>();
    type.Inject<&ClothesIconBinder::_clothesService>();
}

std::shared_ptr<Sprite> ClothesIconBinder::GetIcon(const ClothesId& id, IUiLoaderService& loader) {
    // The loader needs the category beside the id, and the id alone is bound, so the service is
    // asked for it.
    return loader.GetClothIconSprite(_clothesService->GetClothesCategory(id), id);
}

void ClothesCategoryNameBinder::Describe(TypeBuilder<ClothesCategoryNameBinder>& type) {
    type.Base<RichTextBinder>();
    type.Properties<&ClothesCategoryNameBinder::SetClothesCategory>();
}

void ClothesCategoryNameBinder::SetClothesCategory(const std::optional<ClothesCategory>& category) {
    // The optional is tested before it is read; an absent category and one without a name both
    // give an empty text.
    SetText(Box(category && category->HasName() ? category->Name() : std::string()));
}

} // namespace Duskmere
