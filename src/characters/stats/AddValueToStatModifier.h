/*
 * Implements a stat modifier that adds a constant, which may be negative. Its constructor's
 * parameter order is also relied on when saved modifiers are read back.
 */
#pragma once

#include "characters/stats/IStatModifier.h"
#include "platform/core/Saturating.h"

namespace Duskmere {

/// Adds a fixed amount to a stat.
class AddValueToStatModifier final : public IStatModifier {
public:
    AddValueToStatModifier(int modifierId, Duskmere::CharacterId characterId, StatType statModified, int amount)
        : _modifierId(modifierId), _characterId(std::move(characterId)), _statModified(std::move(statModified)),
          _amount(amount) {}

    const Duskmere::CharacterId& CharacterId() const override { return _characterId; }
    const StatType& StatModified() const override { return _statModified; }
    // Stops at the limits of int instead of overflowing: adding 5 to the largest int leaves it
    // unchanged.
    int ApplyModifier(int statValue) const override { return SaturatingAdd(statValue, _amount); }
    // Equal orders keep the sequence in which the modifiers were added.
    int Order() const override { return 0; }
    int ModifierId() const override { return _modifierId; }
    int Amount() const override { return _amount; }

private:
    int _modifierId;
    Duskmere::CharacterId _characterId;
    StatType _statModified;
    int _amount;
};

} // namespace Duskmere
