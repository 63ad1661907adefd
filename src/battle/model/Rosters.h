#pragma once

#include "battle/model/IBattleCharacter.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

// Picking from lists of fighters and of skills. What is kept keeps its order.

namespace Duskmere {

inline BattleCharacters AliveCharacters(BattleCharacters characters) {
    std::erase_if(characters, [](const auto& character) { return !character->IsAlive(); });
    return characters;
}

inline BattleCharacters WithId(BattleCharacters characters, const CharacterId& id) {
    std::erase_if(characters, [&](const auto& character) { return character->CharacterId() != id; });
    return characters;
}

/// Takes one out at random. The `spared` first ones are not in the draw.
template <class T>
T DrawFrom(std::vector<T>& items, IRandom& random, int spared = 0) {
    const auto drawn = items.begin() + random.NextInt(spared, static_cast<int>(items.size()));
    T item = std::move(*drawn);
    items.erase(drawn);
    return item;
}

/// For the log.
template <class T>
std::string NamesOf(const std::vector<T>& items) {
    std::vector<std::string> names;
    for (const T& item : items) {
        names.push_back(item->ToString());
    }
    return Join(names, ", ");
}

} // namespace Duskmere
