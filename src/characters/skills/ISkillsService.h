#pragma once

#include "characters/skills/Skill.h"

namespace Duskmere {

/// How a special or combo bar fills.
struct BuildUpConfig {
    /// The points that fill the bar.
    int Required = 0;
    /// The points that a turn adds.
    int Generation = 0;
};

/// A combo's two halves, in the order in which they are cast.
using ComboHalves = std::vector<std::shared_ptr<const ComboSkill>>;

/// The catalogue of skills. Adding under a key that is taken is an error; an unknown key finds nothing.
class ISkillsService {
public:
    virtual ~ISkillsService() = default;

    virtual void AddSkill(std::shared_ptr<ISkill> skill) = 0;
    /// Ordinary and special skills only; null for a combo.
    virtual std::shared_ptr<ISkill> GetSkill(const SkillId& id) const = 0;
    virtual void AddComboSkill(const SkillId& id, ComboHalves skills) = 0;
    virtual std::optional<ComboHalves> GetComboSkills(const SkillId& id) const = 0;

    // The id is a character's or a rarity.
    virtual void AddSpecialBuildUpConfig(const StringId& id, BuildUpConfig config) = 0;
    virtual std::optional<BuildUpConfig> GetSpecialBuildUpConfig(const StringId& id) const = 0;
    virtual void AddComboBuildUpConfig(const StringId& id, BuildUpConfig config) = 0;
    virtual std::optional<BuildUpConfig> GetComboBuildUpConfig(const StringId& id) const = 0;
};

} // namespace Duskmere
