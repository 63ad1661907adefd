/*
 * Declares a bindable snapshot of a skill, which keeps no link to the skill it was made from.
 */
#pragma once

#include "databinding/Bindables.h"
#include "foundation/game/ids/CharacterIds.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IBattleSkill;

/// One entry of a battle's skill menu.
class BattleSkillBindable final : public BindableObject {
public:
    Property<std::string> Name{this, "Name"};
    Property<std::string> Description{this, "Description"};
    Property<int> Cooldown{this, "Cooldown"};
    Property<bool> HasCooldown{this, "HasCooldown"};
    // Qualified because the property hides the type of the same name, as it does inside the
    // constructor too.
    Property<Duskmere::SkillId> SkillId{this, "SkillId"};

    explicit BattleSkillBindable(const IBattleSkill& skill);

    static void Describe(TypeBuilder<BattleSkillBindable>& type);
};

} // namespace Duskmere
