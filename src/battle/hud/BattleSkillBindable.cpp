/*
 * Copies what a menu entry shows out of a skill, once, at construction, and registers the copies
 * for data binding.
 */
#include "battle/hud/BattleSkillBindable.h"

#include "battle/model/IBattleSkill.h"

namespace Duskmere {

BattleSkillBindable::BattleSkillBindable(const IBattleSkill& skill) {
    Name = skill.Skill()->Name;
    Description = skill.Skill()->Description;
    Cooldown = skill.Skill()->CoolDown;
    // A cooldown of 0 gives false, and one of 1 or more gives true.
    HasCooldown = Cooldown > 0;
    SkillId = skill.SkillId();
}

void BattleSkillBindable::Describe(TypeBuilder<BattleSkillBindable>& type) {
    using Self = BattleSkillBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Name, &Self::Description, &Self::Cooldown, &Self::HasCooldown, &Self::SkillId>();
}

} // namespace Duskmere
