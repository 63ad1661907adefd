#pragma once

#include "foundation/game/ids/WorldIds.h"
#include "ui/scenes/BattleRecords.h"

#include <optional>

namespace Duskmere {

/// One battle's definition.
struct BattleConfig {
    BattleId Id;
    /// The name of the arena.
    std::string MapId;
    std::vector<BattleCharacterDefinition> Enemies;
    /// When present, the main character has these in place of her own.
    std::optional<std::vector<SkillId>> ForcedSkills;
};

/// The catalogue of battles, and the parameters that hold for them all.
class IBattlesConfig {
public:
    virtual ~IBattlesConfig() = default;

    /// Throws when the id is taken.
    virtual void AddBattleConfig(BattleConfig battleConfig) = 0;
    virtual void SetBattlesParameters(int maxTurns, int deathCooldown, int revivePercent) = 0;
    /// Throws `KeyNotFoundError` for an unknown id.
    virtual const BattleConfig& GetBattleConfig(const BattleId& id) const = 0;
    /// The turns of both sides count.
    virtual int MaxTurns() const = 0;
    /// How many of her side's turns the fallen main character sits out.
    virtual int DeathCooldown() const = 0;
    /// The share of her health that she comes back with.
    virtual int RevivePercent() const = 0;
};

} // namespace Duskmere
