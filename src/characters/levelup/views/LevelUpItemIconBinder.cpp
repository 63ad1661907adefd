/*
 * Fetches a level-up item's sprite from the UI loader by its id, and registers the path field on
 * top of the base binder's description.
 */
#include "characters/levelup/views/LevelUpItemIconBinder.h"

namespace Duskmere {

void LevelUpItemIconBinder::Describe(TypeBuilder<LevelUpItemIconBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&LevelUpItemIconBinder::_levelUpItemNamePath>();
}

std::shared_ptr<Sprite> LevelUpItemIconBinder::GetIcon(const LevelUpItemId& id, IUiLoaderService& loader) {
    return loader.GetLevelUpItemSprite(id);
}

} // namespace Duskmere
