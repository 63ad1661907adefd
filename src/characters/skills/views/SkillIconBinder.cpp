/*
 * Loads a skill's badge by the id's name: an id named "Kick" gives the path "Art/Skills/Kick", so
 * art files must match the ids.
 */
#include "characters/skills/views/SkillIconBinder.h"

#include "platform/render/sprites/Sprite.h"

namespace Duskmere {

void SkillIconBinder::Describe(TypeBuilder<SkillIconBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&SkillIconBinder::_skillIdPath>();
}

std::shared_ptr<Sprite> SkillIconBinder::GetIcon(const SkillId& id, AssetLibrary& assets) {
    return assets.TryLoad<Sprite>("Art/Skills/" + id.Name());
}

} // namespace Duskmere
