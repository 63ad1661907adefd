/*
 * Holds stat modifiers in a map from character to stat to list, and takes part in saving through
 * the registration made in the constructor. Changes are stored first and announced afterwards, so
 * a listener that asks for the modifiers sees the new state.
 */
#include "characters/stats/CharacterServiceStatModifiersUserData.h"

#include "characters/catalogue/CharacterEvents.h"
#include "characters/stats/StatModifierTypeConverter.h"
#include "foundation/game/saving/JsonUtils.h"
#include "platform/core/Sorting.h"

namespace Duskmere {

CharacterServiceStatModifiersUserData::CharacterServiceStatModifiersUserData(
    Handle<IEventBus> eventBus, IUserDataSerializationService& serialization)
    : _eventBus(std::move(eventBus)), _saving(serialization.RegisterUserDataSerializer(this)) {}

void CharacterServiceStatModifiersUserData::Add(std::shared_ptr<IStatModifier> modifier) {
    // The index operators create missing entries. The pointer is copied because the event below
    // still reads from it.
    _statModifiers[modifier->CharacterId()][modifier->StatModified()].push_back(modifier);
    _eventBus->DispatchSync(
        OnStatModified{.CharacterId = modifier->CharacterId(), .StatType = modifier->StatModified()});
}

void CharacterServiceStatModifiersUserData::Remove(const CharacterId& characterId, const StatType& stat,
                                                   int modifierId) {
    // Checked first to give an error that names the stat and character. A stat whose list has
    // become empty still passes; the erase then finds nothing, and the event is sent all the same.
    if (!IsStatModified(characterId, stat)) {
        throw ArgumentOutOfRangeError(fmt::format(
            "Trying to remove a modifier from the stat {} of the character {} that doesn't exist", stat, characterId));
    }
    std::erase_if(_statModifiers.At(characterId).At(stat),
                  [&](const auto& modifier) { return modifier->ModifierId() == modifierId; });
    _eventBus->DispatchSync(OnStatModified{.CharacterId = characterId, .StatType = stat});
}

void CharacterServiceStatModifiersUserData::RemoveWhere(const std::function<bool(const IStatModifier&)>& matches) {
    // Events wait until both loops are done, because a listener may add or remove modifiers and so
    // change the maps being walked. A stat that loses three modifiers is announced once.
    std::vector<OnStatModified> changes;
    for (auto& [characterId, stats] : _statModifiers) {
        for (auto& [stat, modifiers] : stats) {
            if (std::erase_if(modifiers, [&](const auto& modifier) { return matches(*modifier); }) > 0) {
                changes.push_back({.CharacterId = characterId, .StatType = stat});
            }
        }
    }
    for (const OnStatModified& change : changes) {
        _eventBus->DispatchSync(change);
    }
}

auto CharacterServiceStatModifiersUserData::GetModifiers(const CharacterId& characterId, const StatType& stat) const
    -> Modifiers {
    if (!IsStatModified(characterId, stat)) {
        return {};
    }
    // Sorting a copy leaves the stored lists, and so the saved data, in the order of adding.
    Modifiers modifiers = _statModifiers.At(characterId).At(stat);
    StableSortBy(modifiers, &IStatModifier::Order);
    return modifiers;
}

bool CharacterServiceStatModifiersUserData::IsStatModified(const CharacterId& characterId, const StatType& stat) const {
    const auto* stats = _statModifiers.Find(characterId);
    return stats && stats->Contains(stat);
}

Json CharacterServiceStatModifiersUserData::Serialize() const {
    return ToJson(_statModifiers);
}

void CharacterServiceStatModifiersUserData::Deserialize(const Json& saved) {
    // Null leaves the current modifiers as they are; anything else replaces them all, without
    // announcing changes.
    if (!saved.is_null()) {
        _statModifiers = JsonUtils::DeserializeObject<decltype(_statModifiers)>(saved);
    }
}

} // namespace Duskmere
