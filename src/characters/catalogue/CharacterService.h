/*
 * Offers one object through several interfaces: callers ask and command through
 * ICharactersService, the config parsers fill the catalogue through ICharactersServiceInitializer,
 * and stat modifiers come and go through IStatModifierRegistrator. Calls that involve a rule go to
 * _logic, while plain lookups go straight to _data or _userData. Both routes see the same state,
 * because _logic holds references to the stores that live here. The login event fills the
 * catalogue, so lookups by character or rarity depend on it having been handled.
 */
#pragma once

#include "characters/catalogue/CharacterServiceCheats.h"
#include "characters/catalogue/CharacterServiceLogic.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/catalogue/ICharactersServiceInitializer.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"

namespace Duskmere {

/// The one door to the characters: a facade over their catalogue, their saved state and their rules.
class CharacterService final : public Object,
                               public ICharactersService,
                               public ICharactersServiceInitializer,
                               public IStatModifierRegistrator,
                               public IDisposable,
                               IEventListener<LoginDataEvent> {
public:
    CharacterService(Handle<IEventBus> eventBus, Handle<IUserDataSerializationService> serialization,
                     Handle<IGameConsoleService> console);

    // Throws ArgumentError for a character that is already owned, so ask IsCharacterOwned first.
    void UnlockCharacter(const CharacterId& id) override { _logic->UnlockCharacter(id); }
    void LevelUpCharacter(const CharacterId& id) override { _logic->LevelUpCharacter(id); }
    // A negative amount takes shards away. The source and its id are used only for the event that
    // announces a gain.
    void AddShards(const CharacterId& id, int shardsAmount, const std::optional<std::string>& source,
                   const std::optional<StringId>& sourceId) override {
        _logic->AddShards(id, shardsAmount, source, sourceId);
    }
    void AddBondXp(const CharacterId& id, int bondXpAmount) override { _logic->AddBondXp(id, bondXpAmount); }
    // Throws once the bond is complete, since no requirement is left to compare with;
    // IsBondComplete tells that beforehand.
    bool CanBondLevelUp(const CharacterId& id) override { return _logic->CanBondLevelUp(id); }
    void LevelUpBond(const CharacterId& id) override { _logic->LevelUpBond(id); }

    bool IsCombatStat(const StatType& stat) const override { return CharacterServiceLogic::IsCombatStat(stat); }
    void IncreaseStatIfPossible(const CharacterId& id, const StatType& stat, int amount) override {
        _logic->IncreaseStatIfPossible(id, stat, amount);
    }
    // Leaves level and rarity out of the result; GetScaledStatValue adds them.
    int GetStatValue(const CharacterId& id, const StatType& stat) override { return _logic->GetStatValue(id, stat); }
    // The level is the caller's choice and need not be the character's own, so a character at
    // level 3 can be asked for its attack at level 10.
    int GetScaledStatValue(const CharacterId& id, int level, const StatType& stat) override {
        return _logic->GetScaledStat(id, level, stat);
    }
    // Takes the level from the character's saved record.
    int GetScaledStatValue(const CharacterId& id, const StatType& stat) override {
        return _logic->GetScaledStat(id, GetLevel(id), stat);
    }

    // The reference leads into _data, so it must not outlive this service.
    const CharacterBaseConfiguration& GetConfiguration(const CharacterId& id) const override {
        return _data.GetConfiguration(id);
    }
    bool IsCharacterOwned(const CharacterId& id) override { return _userData.IsCharacterOwned(id); }
    int GetLevel(const CharacterId& id) override { return _logic->GetLevel(id); }
    int GetMaxLevel(const CharacterId& id) override { return _logic->GetMaxLevel(id); }
    int GetRank(const CharacterId& id) override { return _logic->GetRank(id); }
    int GetShards(const CharacterId& id) override { return _logic->GetShards(id); }
    int GetShardsNeededToUnlock(const CharacterId& id) const override { return _logic->GetShardsNeededToUnlock(id); }
    // The id plays no part, as a rank costs the same for everyone.
    int GetShardsNeededToRankUp(const CharacterId&) const override {
        return CharacterServiceLogic::GetShardsNeededToRankUp();
    }
    int GetBondLevel(const CharacterId& id) override { return _logic->GetBondLevel(id); }
    int GetBondXp(const CharacterId& id) override { return _logic->GetBondXp(id); }
    // A pair of action and criteria that was not configured throws ArgumentError; it does not
    // count as 0.
    int GetBondXpFromSource(const BondXpSourceAction& action, const BondXpCriteria& criteria) const override {
        return _data.GetBondXpFromSource(action, criteria);
    }
    bool IsBondComplete(const CharacterId& id) override { return _logic->IsBondComplete(id); }
    int GetRequiredBondXpToLevelUpBondLevel(const CharacterId& id) override {
        return _logic->GetRequiredBondXpToLevelUpBondLevel(id);
    }

    std::vector<CharacterId> GetAllContactIds() const override { return _data.GetAllContactIds(); }
    int GetHangoutCooldown(const CharacterId& id) override { return _logic->GetHangoutCooldown(id); }
    void SetContactOnCooldown(const CharacterId& id) override { _logic->SetContactOnCooldown(id); }
    RelationshipType GetRelationship(const CharacterId&) const override { return RelationshipType("Enemy"); }
    const std::vector<SkillId>& GetSkills(const CharacterId& id) const override { return _data.GetSkills(id); }

    // The Add methods from here on are what the parsers call during login. They write to the
    // catalogue alone and send no events.
    void AddCharacterBaseConfiguration(CharacterBaseConfiguration configuration) override {
        _data.AddCharacterBaseConfiguration(std::move(configuration));
    }
    // The list is ordered by bond level, and its first entry belongs to level 1.
    void AddRequiredBondXpForCharacterRarity(const RarityType& rarity, std::vector<int> requiredXp) override {
        _data.AddRequiredBondXpForCharacterRarity(rarity, std::move(requiredXp));
    }
    void AddShardsToUnlock(const RarityType& rarity, int shards) override { _data.AddShardsToUnlock(rarity, shards); }
    void AddHangoutCooldown(const RarityType& rarity, int hangoutCooldownDays) override {
        _data.AddHangoutCooldown(rarity, hangoutCooldownDays);
    }
    void AddRarityStatsMultiplier(const RarityType& rarity, float multiplier) override {
        _data.AddRarityStatsMultiplier(rarity, multiplier);
    }
    void AddBondXpSources(const BondXpSourceAction& action, const BondXpCriteria& criteria, int amount) override {
        _data.AddBondXpSource(action, criteria, amount);
    }

    // Modifiers are kept apart from the stored amounts and applied when a stat is read, so
    // removing one needs no arithmetic to undo it.
    void Register(std::shared_ptr<IStatModifier> modifier) override { _statModifiers.Add(std::move(modifier)); }
    void Unregister(const CharacterId& characterId, const StatType& stat, int modifierId) override {
        _statModifiers.Remove(characterId, stat, modifierId);
    }
    void UnregisterWhere(const std::function<bool(const IStatModifier&)>& matches) override {
        _statModifiers.RemoveWhere(matches);
    }

    void Dispose() override;

private:
    Task<> OnEvent(LoginDataEvent event) override;

    // Held until the login event arrives, when OnEvent lets go of it.
    Subscription _login;
    // This and the next two stores must stay declared above _logic: members are built in the order
    // of declaration, and _logic takes references to all three.
    CharacterServiceData _data;
    CharacterServiceUserData _userData;
    CharacterServiceStatModifiersUserData _statModifiers;
    // Shared with the cheat command. Sharing keeps the logic alive but not the stores it refers
    // to, so it must not be called once this service is gone.
    std::shared_ptr<CharacterServiceLogic> _logic;
    // Declared after _logic because it is built from it.
    CharacterServiceCheats _cheats;
};

} // namespace Duskmere
