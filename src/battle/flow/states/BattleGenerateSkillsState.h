#pragma once

#include "battle/flow/states/BaseBattleState.h"
#include "battle/model/IBattlePlayer.h"
#include "platform/core/Random.h"

namespace Duskmere {

class ISkillsService;

struct BattleGenerateSkillResult : IStateResult {
    BattleSkills Skills;
};

/// Makes a fighter's offer: the skills it may use now. One that is too long is cut at random, but keeps the fighter's
/// first skill and up to two combos, which come last.
class BattleGenerateSkillsState final : public BaseBattleState {
public:
    static constexpr std::size_t MaxSkills = 3;

    Handle<IBattleCharacter> Character;
    Handle<IBattlePlayer> CharacterPlayer;
    Handle<IBattlePlayer> Enemy;

    BattleGenerateSkillsState(Handle<ISkillsService> skillsService, Handle<IRandom> random);

    void OnEnter() override;

private:
    BattleSkills AvailableSkills() const;
    BattleSkills PlayableCombos() const;
    bool CanPlay(const ComboSkill& combo) const;
    bool IsAnyAlive(const std::vector<CharacterId>& ids) const;
    void Trim(BattleSkills& skills, BattleSkills& combos) const;

    Handle<ISkillsService> _skillsService;
    Handle<IRandom> _random;
};

} // namespace Duskmere
