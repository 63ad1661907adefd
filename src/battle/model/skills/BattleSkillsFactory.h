#pragma once

#include "battle/model/IBattleSkill.h"
#include "characters/skills/ISkillsService.h"

namespace Duskmere {

class ICharactersService;

/// Makes a battle's skills, status effects and actions. It refuses a special skill or a combo that has no build-up bar.
class BattleSkillsFactory final : public Object, public IBattleSkillFactory {
public:
    BattleSkillsFactory(Handle<ICharactersService> charactersService, Handle<ISkillsService> skillsService);

    std::shared_ptr<IBattleSkill> GetBattleSkill(Handle<IBattleCharacter> character,
                                                 std::shared_ptr<ISkill> skill) const override;
    std::shared_ptr<IBattleStatusEffect> GetBattleStatusEffect(Handle<IBattleCharacter> character,
                                                               IStatusEffect& statusEffect) const override;
    std::shared_ptr<IBattleActionData> GetBattleActionData(Handle<IBattleStatusEffect> statusEffect,
                                                           CharacterDataPtr characterData) const override;

private:
    using BarLookup = std::optional<BuildUpConfig> (ISkillsService::*)(const StringId&) const;

    /// Absent for a skill that needs no bar.
    std::optional<BuildUpConfig> BarFor(const CharacterId& caster, ISkill& skill) const;
    /// The character's own, or else that of its rarity.
    BuildUpConfig BarOf(const CharacterId& id, BarLookup lookUp) const;

    Handle<ICharactersService> _charactersService;
    Handle<ISkillsService> _skillsService;
};

} // namespace Duskmere
