/*
 * Applies the rules for owning, levelling, bonding with and resting characters. Fixed values come
 * from the catalogue in _data, and progress is written to the records in _userData. Where a
 * command sends an event, it changes the record first, so a listener that reads the character back
 * finds the new state. A scaled stat starts from GetStatValue and then goes through the growth
 * formula that IsCombatStat selects.
 */
#include "characters/catalogue/CharacterServiceLogic.h"

#include "characters/catalogue/CharacterEvents.h"
#include "characters/inventory/InventoryEvents.h"
#include "foundation/game/stats/StatScaling.h"
#include "platform/core/Saturating.h"

namespace Duskmere {
namespace {

constexpr int LevelsPerRank = 10;
/// Every fifth rank counts twice.
constexpr int RanksPerBonusRank = 5;

float GrowthPerLevel(const CharacterBaseConfiguration& character, const StatType& stat) {
    return character.StatsMultipliers.At(stat);
}

} // namespace

// The calendar subscription goes through the member _eventBus, as the argument has been moved from
// by then. _eventBus must therefore stay declared before _calendar.
CharacterServiceLogic::CharacterServiceLogic(const CharacterServiceData& data, CharacterServiceUserData& userData,
                                             CharacterServiceStatModifiersUserData& statModifiers,
                                             Handle<IEventBus> eventBus)
    : _data(data), _userData(userData), _statModifiers(statModifiers), _eventBus(std::move(eventBus)),
      _calendar(_eventBus->Subscribe<CalendarChangeNotificationEvent>(this)) {}

void CharacterServiceLogic::UnlockCharacter(const CharacterId& id) {
    if (IsCharacterOwned(id)) {
        throw ArgumentError(fmt::format("Trying to unlock a character ({}) that is already unlocked", id));
    }
    // The base stats are handed over as the starting point; from then on, GetStatValue reads the
    // record and not the catalogue. Shards are not compared with the price here.
    RecordOf(id).Unlock(_data.GetConfiguration(id).BaseStats);
    _eventBus->DispatchSync(ContactUnlockedEvent{.ContactId = id});
}

void CharacterServiceLogic::LevelUpCharacter(const CharacterId& id) {
    if (!IsCharacterOwned(id)) {
        throw ArgumentError(fmt::format("Trying to level up character {} when isn't owned", id));
    }
    // The level is not compared with GetMaxLevel here, so a caller that wants the cap has to check
    // it first.
    ++RecordOf(id).Level;
    _eventBus->DispatchSync(OnLevelUpCharacter{.CharacterId = id});
}

void CharacterServiceLogic::AddShards(const CharacterId& id, int shardsAmount, const std::optional<std::string>& source,
                                      const std::optional<StringId>& sourceId) {
    // Ownership is not required, since shards are gathered before a character is unlocked. A sum
    // beyond the range of int stops at its limit and does not wrap round.
    RecordOf(id).ShardsAmount = SaturatingAdd(RecordOf(id).ShardsAmount, shardsAmount);
    // Shards can also be taken away, but a reward can only carry a gain.
    if (shardsAmount > 0) {
        _eventBus->DispatchSync(ItemEarnedEvent{.Item = ResourceReward(id.Name(), shardsAmount),
                                                .Source = source,
                                                .SourceId = sourceId,
                                                .RewardType = RewardType::SHARDS});
    }
}

void CharacterServiceLogic::AddBondXp(const CharacterId& id, int bondXpAmount) {
    if (!IsCharacterOwned(id)) {
        throw ArgumentError(
            fmt::format("It is not possible to add bondXp to a character that isn't owned (Character name: {}).", id));
    }
    // Gaining experience does not raise the bond by itself; that takes a call to LevelUpBond.
    RecordOf(id).BondXp = SaturatingAdd(RecordOf(id).BondXp, bondXpAmount);
}

bool CharacterServiceLogic::CanBondLevelUp(const CharacterId& id) {
    const int bondXp = GetBondXp(id);
    return bondXp >= GetRequiredBondXpToLevelUpBondLevel(id);
}

void CharacterServiceLogic::LevelUpBond(const CharacterId& id) {
    // Too little experience is no error and leaves the bond as it is, but a complete bond throws
    // from within CanBondLevelUp.
    if (CanBondLevelUp(id)) {
        RecordOf(id).IncreaseBondLevel();
    }
}

void CharacterServiceLogic::SetContactOnCooldown(const CharacterId& id) {
    // Sets the full rest for the rarity in place of any days still left; the two are not added up.
    RecordOf(id).HangoutCooldown = _data.GetHangoutCooldownInDays(RarityOf(id));
}

bool CharacterServiceLogic::IsCombatStat(const StatType& stat) {
    return stat == StatType::ATTACK || stat == StatType::HEALTH || stat == StatType::DEFENSE;
}

void CharacterServiceLogic::IncreaseStatIfPossible(const CharacterId& id, const StatType& stat, int amount) {
    // A character that is not owned is passed over silently, with no event.
    if (IsCharacterOwned(id)) {
        RecordOf(id).AddStatAmount(stat, amount);
        _eventBus->DispatchSync(OnStatModified{.CharacterId = id, .StatType = stat});
    }
}

int CharacterServiceLogic::GetStatValue(const CharacterId& id, const StatType& stat) {
    // An owned character's value comes from its record with modifiers; anyone else, such as an
    // enemy, gets the plain base stat from the catalogue.
    if (IsCharacterOwned(id)) {
        return GetOwnedCharacterStatValue(id, stat);
    }
    if (!_data.CharacterExists(id)) {
        throw ArgumentOutOfRangeError(
            fmt::format("Trying to get a character stat from a character that isn't valid: {}", id));
    }
    if (const int* baseStat = _data.GetConfiguration(id).BaseStats.Find(stat)) {
        return *baseStat;
    }
    throw ArgumentOutOfRangeError(fmt::format("Character {} doen't have stat {}", id, stat));
}

int CharacterServiceLogic::GetOwnedCharacterStatValue(const CharacterId& id, const StatType& stat) {
    int value = RecordOf(id).GetStatAmount(stat);
    for (const auto& modifier : _statModifiers.GetModifiers(id, stat)) {
        // Each modifier works on the result of the one before, so their order counts: from 100,
        // adding 10 and then doubling gives 220, but doubling first gives 210.
        value = modifier->ApplyModifier(value);
    }
    return value;
}

/// A stat past what a stat holds is named with its character, since a battle's log shows only the message.
int CharacterServiceLogic::GetScaledStat(const CharacterId& id, int level, const StatType& stat) {
    // The stat lookup runs inside this block too, so its out-of-range errors also gain the stat,
    // character and level.
    try {
        return IsCombatStat(stat) ? GetScaledCombatStat(id, level, stat) : GetScaledNormalStat(id, level, stat);
    } catch (const ArgumentOutOfRangeError& error) {
        throw ArgumentOutOfRangeError(fmt::format("{} of {} at level {}: {}", stat, id, level, error.what()));
    }
}

int CharacterServiceLogic::GetScaledNormalStat(const CharacterId& id, int level, const StatType& stat) {
    const float growth = GrowthPerLevel(_data.GetConfiguration(id), stat);
    // Level 1 means no growth yet, and level 5 means four steps. The LL makes the subtraction
    // 64-bit, so even the lowest int cannot overflow.
    return StatScaling::Normal(growth, level - 1LL, GetStatValue(id, stat));
}

/// The player's characters start to grow after level 1, and everyone else after level 0.
int CharacterServiceLogic::GetScaledCombatStat(const CharacterId& id, int level, const StatType& stat) {
    const float growth = GrowthPerLevel(_data.GetConfiguration(id), stat);
    const int value = GetStatValue(id, stat);
    // At level 5, an owned character has grown 4 levels and any other 5.
    const std::int64_t levelsGrown = IsCharacterOwned(id) ? level - 1LL : level;
    return StatScaling::Combat(growth, levelsGrown, value, _data.GetRarityStatsMultiplier(RarityOf(id)));
}

int CharacterServiceLogic::GetMaxLevel(const CharacterId& id) {
    const std::int64_t rank = GetRank(id);
    // Integer division gives the bonus: rank 4 allows level 40, rank 5 counts as 6 and allows 60,
    // and rank 10 counts as 12 and allows 120. The sum is done in 64 bits and cut to the range of
    // int at the end.
    return SaturateToInt((rank + rank / RanksPerBonusRank) * LevelsPerRank);
}

int CharacterServiceLogic::GetShardsNeededToUnlock(const CharacterId& id) const {
    return _data.GetShardsToUnlock(RarityOf(id));
}

bool CharacterServiceLogic::IsBondComplete(const CharacterId& id) {
    // With five configured levels, a bond at level 5 still has a requirement to meet, and one at
    // level 6 is complete.
    return GetBondLevel(id) > _data.GetBondLevelCount(RarityOf(id));
}

int CharacterServiceLogic::GetRequiredBondXpToLevelUpBondLevel(const CharacterId& id) {
    return _data.GetRequiredBondXp(RarityOf(id), GetBondLevel(id));
}

Task<> CharacterServiceLogic::OnEvent(CalendarChangeNotificationEvent event) {
    // Calendar changes that do not start a new day must not shorten a rest.
    if (event.IsNewDayOfWeek()) {
        for (const CharacterId& id : _data.GetAllContactIds()) {
            ReduceHangoutCooldown(id, 1);
        }
    }
    return {};
}

void CharacterServiceLogic::ReduceHangoutCooldown(const CharacterId& id, int days) {
    CharacterUserData& record = RecordOf(id);
    if (record.IsOwned()) {
        // Raising the value to at least the days taken off keeps the result from going below zero:
        // 3 becomes 2, and 0 stays 0.
        record.HangoutCooldown = std::max(record.HangoutCooldown, days) - days;
    }
}

void CharacterServiceLogic::Dispose() {
    // The stores belong to CharacterService and are only referred to here, but this is where they
    // are disposed.
    _userData.Dispose();
    _statModifiers.Dispose();
    _calendar.Reset();
}

} // namespace Duskmere
