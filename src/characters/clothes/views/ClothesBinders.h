/*
 * Declares the binders through which views show clothes: two that load an icon for a bound id and
 * one that writes a category's name. Each icon binder hands its base a source path and a sprite,
 * and the base does the rest.
 */
#pragma once

#include "ui/binders/icons/AssetLoaderIconBinder.h"
#include "ui/binders/text/RichTextBinders.h"
#include "ui/loading/IUiLoaderService.h"

namespace Duskmere {

// A forward declaration is enough here, as the service is first called in the .cpp, which includes
// the full interface.
class IClothesService;

/// Shows the glyph of a category of clothes.
class ClothesCategoryIconBinder final : public AssetLoaderIconBinder<ClothesCategory, IUiLoaderService> {
public:
    static void Describe(TypeBuilder<ClothesCategoryIconBinder>& type);

private:
    const std::string& SourcePath() const override { return _categoryPath; }
    std::shared_ptr<Sprite> GetIcon(const ClothesCategory& id, IUiLoaderService& loader) override;

    std::string _categoryPath = "CategoryId";
};

/// Shows the picture of a piece of clothing.
class ClothesIconBinder final : public AssetLoaderIconBinder<ClothesId, IUiLoaderService> {
public:
    static void Describe(TypeBuilder<ClothesIconBinder>& type);

private:
    const std::string& SourcePath() const override { return _clothesIdPath; }
    std::shared_ptr<Sprite> GetIcon(const ClothesId& id, IUiLoaderService& loader) override;

    std::string _clothesIdPath = "ClothesId";
    // Requested in Describe and dereferenced by GetIcon, so it must be injected before an icon is
    // asked for.
    Injected<IClothesService> _clothesService;
};

/// Shows the name of a category of clothes.
class ClothesCategoryNameBinder final : public RichTextBinder {
public:
    static void Describe(TypeBuilder<ClothesCategoryNameBinder>& type);

private:
    Handle<Binding> GetBinding() override { return Bind(_path, "ClothesCategory"); }
    void SetClothesCategory(const std::optional<ClothesCategory>& category);
};

} // namespace Duskmere
