/*
 * Answers for a whole side by asking its fighters, and hands disposal down from the battle to its
 * sides, their teams and each fighter.
 */
#include "battle/model/characters/BattlePlayer.h"

#include "battle/model/Rosters.h"

namespace Duskmere {

void BattleTeam::Dispose() {
    for (const auto& character : std::exchange(Characters, {})) {
        character->Dispose();
    }
}

bool BattlePlayer::IsAlive() const {
    // False for a side without fighters.
    return std::ranges::any_of(_team.Characters, &IBattleCharacter::IsAlive);
}

void BattlePlayer::AddCharacters(std::vector<std::shared_ptr<IBattleCharacter>> characters) {
    _team = {std::move(characters)};
}

BattleCharacters BattlePlayer::Characters() const {
    return {_team.Characters.begin(), _team.Characters.end()};
}

bool BattlePlayer::HasCharacter(const CharacterId& id) const {
    return !WithId(Characters(), id).empty();
}

std::string BattlePlayer::ToString() const {
    return NamesOf(_team.Characters);
}

void BattlePlayer::Dispose() {
    _team.Dispose();
}

void BattleData::Dispose() {
    for (const auto& player : std::exchange(Players, {})) {
        // A slot is null until a side is put in it, and again after this call.
        if (player) {
            player->Dispose();
        }
    }
}

} // namespace Duskmere
