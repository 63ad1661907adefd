/*
 * Fits the generic icon binder to resources: it names the path to bind and the loader call that
 * turns an id into a sprite.
 */
#pragma once

#include "ui/binders/icons/AssetLoaderIconBinder.h"
#include "ui/loading/IUiLoaderService.h"

namespace Duskmere {

/// Shows the icon of a currency.
class ResourceIconBinder final : public AssetLoaderIconBinder<ResourceId, IUiLoaderService> {
public:
    static void Describe(TypeBuilder<ResourceIconBinder>& type);

private:
    // Returns a reference to the field, which must live as long as its user.
    const std::string& SourcePath() const override { return _resourceNamePath; }
    std::shared_ptr<Sprite> GetIcon(const ResourceId& id, IUiLoaderService& loader) override;

    std::string _resourceNamePath;
};

} // namespace Duskmere
