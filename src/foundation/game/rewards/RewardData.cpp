/*
 * Compares and hashes rewards by value, with both sides treating NaN alike so that equal rewards
 * have equal hashes.
 */
#include "foundation/game/rewards/RewardData.h"

#include <cmath>

bool Duskmere::RewardData::operator==(const RewardData& other) const {
    // NaN never equals itself, so without this a reward with such a chance would differ from its
    // own copy.
    const bool sameChance = Chance == other.Chance || (std::isnan(Chance) && std::isnan(other.Chance));
    return Type == other.Type && Name == other.Name && sameChance && Amount == other.Amount &&
           IsSpecial == other.IsSpecial;
}

std::size_t std::hash<Duskmere::RewardData>::operator()(const Duskmere::RewardData& reward) const {
    const std::size_t chance = std::isnan(reward.Chance) ? 0 : std::hash<float>()(reward.Chance);
    return std::hash<std::string>()(
        fmt::format("{} {} {} {} {}", reward.Type.Hash(), reward.Name, chance, reward.Amount, reward.IsSpecial));
}
