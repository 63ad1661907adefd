/*
 * Turns one character's progress into JSON and back, and applies what unlocking, bond level-ups
 * and stat gains change in it. ToJson and FromJson both walk SavedNumbers, so a new number needs
 * one row there to be both written and read. The keys are the saved format: renaming one cuts old
 * saves off from its value. Stats exist only once Unlock or FromJson has put them in, and the stat
 * methods throw for others.
 */
#include "characters/catalogue/CharacterUserData.h"

namespace Duskmere {
namespace {

constexpr char StatsKey[] = "m_Stats";

/// The saved numbers, in their saved order.
constexpr std::pair<const char*, int CharacterUserData::*> SavedNumbers[] = {
    {"Level", &CharacterUserData::Level},
    {"Rank", &CharacterUserData::Rank},
    {"ShardsAmount", &CharacterUserData::ShardsAmount},
    {"BondLevel", &CharacterUserData::BondLevel},
    {"BondXp", &CharacterUserData::BondXp},
    {"HangoutCooldown", &CharacterUserData::HangoutCooldown},
};

} // namespace

Json StatUserData::ToJson() const {
    return Json::object({{"Amount", Amount}});
}

StatUserData StatUserData::FromJson(const Json& json) {
    return {MemberOr<int>(json, "Amount")};
}

// Setting Level above 0 is what makes IsOwned true. Shards and the hangout cooldown keep their
// values.
void CharacterUserData::Unlock(const OrderedMap<StatType, int>& baseStats) {
    Level = 1;
    Rank = 1;
    BondLevel = 1;
    BondXp = 0;
    for (const auto& [stat, amount] : baseStats) {
        _stats.Add(stat, {amount});
    }
}

void CharacterUserData::IncreaseBondLevel() {
    ++BondLevel;
    BondXp = 0;
}

int CharacterUserData::GetStatAmount(const StatType& stat) const {
    RequireStat(stat);
    return _stats.At(stat).Amount;
}

void CharacterUserData::AddStatAmount(const StatType& stat, int amount) {
    RequireStat(stat);
    _stats.At(stat).Increment(amount);
}

void CharacterUserData::RequireStat(const StatType& stat) const {
    if (!_stats.Contains(stat)) {
        throw ArgumentError(fmt::format("Trying to get stat {}, but doesn't exist", stat));
    }
}

Json CharacterUserData::ToJson() const {
    Json json = Json::object();
    for (const auto& [key, number] : SavedNumbers) {
        json[key] = this->*number;
    }
    // Qualified because the member ToJson hides the free function here.
    json[StatsKey] = Platform::ToJson(_stats);
    return json;
}

CharacterUserData CharacterUserData::FromJson(const Json& json) {
    CharacterUserData record;
    for (const auto& [key, number] : SavedNumbers) {
        record.*number = MemberOr<int>(json, key);
    }
    record._stats = MemberOr<OrderedMap<StatType, StatUserData>>(json, StatsKey);
    return record;
}

} // namespace Duskmere
