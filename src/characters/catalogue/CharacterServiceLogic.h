/*
 * Declares the rules that stand between callers and the stored state. The getters read the
 * player's record through RecordOf and the catalogue through RarityOf, and the commands write to
 * that same record. The object keeps no progress of its own, so what it answers follows the stores
 * it was given. It also listens to the calendar, which counts down the contacts' rests without a
 * call from outside.
 */
#pragma once

#include "characters/catalogue/CharacterServiceData.h"
#include "characters/catalogue/CharacterServiceUserData.h"
#include "characters/stats/CharacterServiceStatModifiersUserData.h"
#include "world/calendar/CalendarEvents.h"

namespace Duskmere {

/// The rules by which characters are unlocked, grow, bond and rest.
class CharacterServiceLogic final : public Object, IEventListener<CalendarChangeNotificationEvent> {
public:
    // The three stores are kept as references, so they must outlive this object.
    CharacterServiceLogic(const CharacterServiceData& data, CharacterServiceUserData& userData,
                          CharacterServiceStatModifiersUserData& statModifiers, Handle<IEventBus> eventBus);

    void UnlockCharacter(const CharacterId& id);
    void LevelUpCharacter(const CharacterId& id);
    void AddShards(const CharacterId& id, int shardsAmount, const std::optional<std::string>& source,
                   const std::optional<StringId>& sourceId);
    void AddBondXp(const CharacterId& id, int bondXpAmount);
    // Ask IsBondComplete first, because a complete bond has no requirement and makes this throw.
    bool CanBondLevelUp(const CharacterId& id);
    void LevelUpBond(const CharacterId& id);
    void SetContactOnCooldown(const CharacterId& id);

    static bool IsCombatStat(const StatType& stat);
    void IncreaseStatIfPossible(const CharacterId& id, const StatType& stat, int amount);
    int GetStatValue(const CharacterId& id, const StatType& stat);
    // For combat stats the rarity multiplier counts as well; other stats depend on level and
    // growth alone.
    int GetScaledStat(const CharacterId& id, int level, const StatType& stat);

    bool IsCharacterOwned(const CharacterId& id) { return _userData.IsCharacterOwned(id); }
    int GetLevel(const CharacterId& id) { return RecordOf(id).Level; }
    int GetMaxLevel(const CharacterId& id);
    int GetRank(const CharacterId& id) { return RecordOf(id).Rank; }
    int GetShards(const CharacterId& id) { return RecordOf(id).ShardsAmount; }
    int GetShardsNeededToUnlock(const CharacterId& id) const;
    static int GetShardsNeededToRankUp() { return 10; }
    int GetBondLevel(const CharacterId& id) { return RecordOf(id).BondLevel; }
    int GetBondXp(const CharacterId& id) { return RecordOf(id).BondXp; }
    bool IsBondComplete(const CharacterId& id);
    int GetRequiredBondXpToLevelUpBondLevel(const CharacterId& id);
    // The days of rest left, where 0 means that the rest is over.
    int GetHangoutCooldown(const CharacterId& id) { return RecordOf(id).HangoutCooldown; }

    void Dispose();

private:
    Task<> OnEvent(CalendarChangeNotificationEvent event) override;
    void ReduceHangoutCooldown(const CharacterId& id, int days);

    int GetOwnedCharacterStatValue(const CharacterId& id, const StatType& stat);
    int GetScaledNormalStat(const CharacterId& id, int level, const StatType& stat);
    int GetScaledCombatStat(const CharacterId& id, int level, const StatType& stat);

    // Gives the live record and not a copy, so writing through the reference changes what will be
    // saved.
    CharacterUserData& RecordOf(const CharacterId& id) { return _userData.GetCharacterUserData(id); }
    // Needs a character that is in the catalogue, since the rarity is part of its configuration.
    const RarityType& RarityOf(const CharacterId& id) const { return _data.GetConfiguration(id).Rarity; }

    // Const, because the rules read the catalogue and never change it.
    const CharacterServiceData& _data;
    CharacterServiceUserData& _userData;
    CharacterServiceStatModifiersUserData& _statModifiers;
    Handle<IEventBus> _eventBus;
    // Keeps the daily countdown running until Dispose resets it.
    Subscription _calendar;
};

} // namespace Duskmere
