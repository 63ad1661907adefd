#pragma once

#include "platform/json/CellRules.h"

/// The rules that keep every fighter one that a battle can build and play through: each skill column names a skill of
/// its kind, a fighter always has a skill to use, every bar that its skills charge exists, and its stats fit at every
/// level that it fights at.
namespace Duskmere::FighterRules {

using Platform::Json;
using Platform::CellRules::Rule;

/// What the game reads of one fighter's row: its id's column and the columns of its skills, in the order of its list.
struct Fighter {
    std::string IdColumn;
    std::vector<std::string> SkillColumns;
    bool IsEnemy = false;
};

/// "Characters" and "Enemies", as the login reads them.
const Fighter& Character();
const Fighter& Enemy();

/// A skill of "Skills" whose "_SkillType" is `type`: a special skill in "_SpecialSkillID", a combo in "_ComboSkill".
/// A combo must also have the fighter as one of its casters, or she gets no half of it.
Rule SkillOfType(std::string type, const Fighter& fighter);

/// On a fighter's id: she never runs out of skills, and each special skill and combo that she names has its bar in
/// "ComboSpecialSkills".
Rule CanFight(const Fighter& fighter);

/// A combat base stat fits in a stat at the highest level the fighter can reach, with the bonus of the clothes that she
/// can wear at once, and Health is above 0 at the lowest.
Rule CombatStat(std::string stat, const Fighter& fighter);

/// The forced skills of a battle replace the heroine's own, so they are hers, and she never runs out of them either.
Rule ForcedSkills();

} // namespace Duskmere::FighterRules
