/*
 * Supplies two kinds of battle icons. For a status effect the loader returns a sprite, while for a
 * skill it creates a whole node under the binder's own, which is replaced whenever the bound id is
 * set.
 */
#include "battle/hud/BattleIconBinders.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Duskmere {

void StatusEffectIconBinder::Describe(TypeBuilder<StatusEffectIconBinder>& type) {
    type.Base<AssetLoaderIconBinder>();
    type.Fields<&StatusEffectIconBinder::_statusEffectPath>();
}

std::shared_ptr<Sprite> StatusEffectIconBinder::GetIcon(const EffectType& value, IBattleAssetsLoader& loader) {
    return loader.GetStatusEffectIcon(Box(value).ToString());
}

void SkillIconBinder::Describe(TypeBuilder<SkillIconBinder>& type) {
    using Self = SkillIconBinder;
    type.Base<Binder>();
    type.Fields<&Self::_skillIdPath>();
    type.Properties<&Self::SetSkillId>();
    type.Inject<&Self::_battleAssetsLoader>();
}

void SkillIconBinder::SetSkillId(const std::optional<SkillId>& skillId) {
    // The old icon goes first, whatever the new value is, so an absent or nameless skill leaves
    // the place empty.
    if (const Handle<Node> previous = std::exchange(_icon, nullptr)) {
        previous->Destroy();
    }
    if (skillId && skillId->HasName()) {
        _icon = &_battleAssetsLoader->LoadSkillIconTemplate(*skillId, &GetNode());
    }
}

} // namespace Duskmere
