#pragma once

#include "battle/model/skills/BattleSkill.h"
#include "characters/skills/ISkillsService.h"

namespace Duskmere {

/// A special skill or half of a combo: it also needs a full bar, which a cast empties.
class BuildUpBattleSkill final : public BattleSkill, public IBuildUpBattleSkill {
public:
    /// Raised each time the bar is fed and the skill is then ready, not only the first time.
    BuildUpSignal BuildUpSkillAvailable;
    BuildUpSignal BuildUpSkillApplied;

    BuildUpBattleSkill(std::shared_ptr<ISkill> skill, std::vector<std::shared_ptr<IBattleStatusEffect>> effects,
                       Handle<IBattleCharacter> caster, Duskmere::BuildUpConfig buildUpConfig);

    const Duskmere::BuildUpConfig& BuildUpConfig() const { return _buildUpConfig; }
    /// It has no upper bound.
    int Accumulated() const override { return _accumulated; }
    void Accumulate(int amount) override;
    bool IsAvailable() const override;
    void OnTurnPassed() override;
    void OnAppliedSkill() override;
    void Dispose() override;

private:
    int _accumulated = 0;
    Duskmere::BuildUpConfig _buildUpConfig;
};

} // namespace Duskmere
