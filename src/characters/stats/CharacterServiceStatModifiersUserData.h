#pragma once

#include "characters/stats/IStatModifier.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/game/saving/IUserDataSerializationService.h"

namespace Duskmere {

/// The saved modifiers of every character's stats. Each change is announced with `OnStatModified`.
class CharacterServiceStatModifiersUserData final : public IUserDataSerializer {
public:
    using Modifiers = std::vector<std::shared_ptr<IStatModifier>>;

    static constexpr char SaveKey[] = "CharacterServiceStatModifiersUserData";

    CharacterServiceStatModifiersUserData(Handle<IEventBus> eventBus, IUserDataSerializationService& serialization);

    void Add(std::shared_ptr<IStatModifier> modifier);
    /// Removes every modifier with that id. Throws unless `IsStatModified`.
    void Remove(const CharacterId& characterId, const StatType& stat, int modifierId);
    /// Removes every modifier that `matches`, and announces each stat that lost one.
    void RemoveWhere(const std::function<bool(const IStatModifier&)>& matches);

    /// In the order in which they apply.
    Modifiers GetModifiers(const CharacterId& characterId, const StatType& stat) const;
    /// Stays true after the stat's last modifier is removed.
    bool IsStatModified(const CharacterId& characterId, const StatType& stat) const;

    Json Serialize() const override;
    void Deserialize(const Json& saved);
    void Dispose() { _saving.Reset(); }

private:
    Handle<IEventBus> _eventBus;
    OrderedMap<CharacterId, OrderedMap<StatType, Modifiers>> _statModifiers;
    Subscription _saving;
};

} // namespace Duskmere
