#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "platform/core/Saturating.h"

namespace Duskmere {

/// One stat of an owned character, without its modifiers.
struct StatUserData {
    int Amount = 0;

    void Increment(int amount) { Amount = SaturatingAdd(Amount, amount); }

    Json ToJson() const;
    static StatUserData FromJson(const Json& json);
};

/// What the player has achieved with one character.
class CharacterUserData {
public:
    int Level = 0;
    int Rank = 0;
    int ShardsAmount = 0;
    int BondLevel = 0;
    int BondXp = 0;
    /// In days.
    int HangoutCooldown = 0;

    bool IsOwned() const { return Level > 0; }
    void Unlock(const OrderedMap<StatType, int>& baseStats);
    void IncreaseBondLevel();

    // A stat that the character lacks is an `ArgumentError`.
    int GetStatAmount(const StatType& stat) const;
    void AddStatAmount(const StatType& stat, int amount);

    Json ToJson() const;
    static CharacterUserData FromJson(const Json& json);

private:
    void RequireStat(const StatType& stat) const;

    OrderedMap<StatType, StatUserData> _stats;
};

} // namespace Duskmere
