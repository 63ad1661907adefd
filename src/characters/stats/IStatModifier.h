#pragma once

#include "foundation/game/ids/CharacterIds.h"

#include <functional>

namespace Duskmere {

/// A lasting change of one stat of one character, such as the bonus of a worn jacket.
class IStatModifier {
public:
    virtual ~IStatModifier() = default;

    virtual const Duskmere::CharacterId& CharacterId() const = 0;
    virtual const StatType& StatModified() const = 0;
    virtual int ApplyModifier(int statValue) const = 0;
    /// The modifiers of a stat apply in ascending order.
    virtual int Order() const = 0;
    /// Chosen by whoever registers the modifier, to remove it again.
    virtual int ModifierId() const = 0;
    virtual int Amount() const = 0;
};

/// Keeps modifiers, and saves them with the player's state.
class IStatModifierRegistrator {
public:
    virtual ~IStatModifierRegistrator() = default;

    virtual void Register(std::shared_ptr<IStatModifier> modifier) = 0;
    /// Removes every modifier of the stat with that id. Throws if the stat has never had one.
    virtual void Unregister(const CharacterId& characterId, const StatType& stat, int modifierId) = 0;
    /// Removes every modifier, of any character and stat, that `matches`.
    virtual void UnregisterWhere(const std::function<bool(const IStatModifier&)>& matches) = 0;
};

} // namespace Duskmere
