#pragma once

#include "characters/skills/ISkillsService.h"
#include "foundation/game/config/BaseConfigParser.h"

namespace Duskmere {

/// Reads "Skills", with the effects of "SkillsEffects" and the build-up bars of "ComboSpecialSkills".
class CharactersSkillsAndEffectsConfigParser final : public BaseConfigParser {
public:
    CharactersSkillsAndEffectsConfigParser(ConfigSection skills, ConfigSection effects, ConfigSection buildUpBars,
                                           ISkillsService& skillsService);

    void LoadSkillsData();

private:
    void LoadEffectDefinitions();
    void LoadSkills();
    void LoadBuildUpBars();

    template <class Kind>
    std::shared_ptr<Kind> ReadSkill(const ConfigRow& row, SkillType type) const;
    void LoadCombo(const ConfigRow& row);
    /// Absent when the skill has no effect of that number.
    std::optional<StatusEffect> ReadEffect(const ConfigRow& row, int number) const;

    ConfigSection _effects;
    ConfigSection _buildUpBars;
    ISkillsService& _skillsService;
    OrderedMap<StatusEffectId, StatusEffect> _effectDefinitions;
};

} // namespace Duskmere
