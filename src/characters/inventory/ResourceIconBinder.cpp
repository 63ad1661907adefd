/*
 * Registers the path field on top of the base binder's own, and gets a resource's sprite from the
 * UI loader.
 */
#include "characters/inventory/ResourceIconBinder.h"

namespace Duskmere {

void ResourceIconBinder::Describe(TypeBuilder<ResourceIconBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&ResourceIconBinder::_resourceNamePath>();
}

std::shared_ptr<Sprite> ResourceIconBinder::GetIcon(const ResourceId& id, IUiLoaderService& loader) {
    return loader.GetResourceIconSprite(id);
}

} // namespace Duskmere
