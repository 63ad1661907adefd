/*
 * Fills the properties behind the sheet's tabs and answers their buttons. The constructor
 * subscribes to events and then loads everything but the bond through RefreshCharacter, which
 * calls the narrower Refresh methods. Later events repeat only some of these: stats or level for
 * this character, or just the level up button when items or rewards come in. Lists are cleared and
 * refilled, not amended. Buttons either act through a service or open popups and views, partly
 * with the target kept by SetQueuedData.
 */
#include "characters/screens/sheet/GeneralCharacterTabBindable.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/inventory/IInventoryService.h"
#include "characters/levelup/ILevelUpItemsService.h"
#include "characters/levelup/views/LevelUpCharacterPopupViewModel.h"
#include "characters/skills/ISkillsService.h"
#include "characters/stats/StatsHelper.h"
#include "characters/stats/views/CharacterStatsViewModel.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/screens/restrictions/RestrictionsUtils.h"

namespace Duskmere {
namespace {

using Self = GeneralCharacterTabBindable;

// Listed in this order after the main character's own planet. That planet must stay out of here:
// RefreshPlanets does not look for duplicates and would add it twice.
constexpr std::array LockedPlanets{"Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Sun"};

// Converts before dividing: 3 of 4 gives 0.75, where dividing the ints would give 0.
float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

GeneralCharacterTabBindable::GeneralCharacterTabBindable(
    const Duskmere::CharacterId& characterId, Handle<ICharactersService> charactersService,
    Handle<ILevelUpItemsService> levelUpItemsService, Handle<IScreensNavigationService> navigation,
    Handle<IEventBus> eventBus, Handle<IInventoryService> inventoryService, Handle<ISkillsService> skillsService)
    : _charactersService(std::move(charactersService)), _levelUpItemsService(std::move(levelUpItemsService)),
      _navigation(std::move(navigation)), _inventoryService(std::move(inventoryService)),
      _skillsService(std::move(skillsService)),
      _listening(eventBus->Subscribe<OnStatModified, OnLevelUpCharacter, ItemEarnedEvent, RewardsGivenEvent>(this)) {
    // Both are needed before RefreshCharacter: services are asked by id, and RefreshPlanets and
    // RefreshSkills read IsMainCharacter.
    CharacterId = characterId;
    IsMainCharacter = characterId == CharacterConstants::MAIN_CHARACTER_ID;
    RefreshCharacter();
}

void GeneralCharacterTabBindable::Describe(TypeBuilder<Self>& type) {
    type.Base<BindableObject>();
    type.Properties<&Self::CharacterId, &Self::IsMainCharacter, &Self::Level, &Self::MaxLevel, &Self::Rank,
                    &Self::Rarity, &Self::IsCharacterAtMaxLevel, &Self::Stats, &Self::OnExpandStatsButtonPressed,
                    &Self::Planets, &Self::Skills>();
    type.Properties<&Self::ShardsAmount, &Self::ShardsMax, &Self::ShardsPercent, &Self::Shard, &Self::OnUnlockPressed,
                    &Self::OnShardsPressed>();
    type.Properties<&Self::LevelUpItems, &Self::LevelUpButtonCurrency, &Self::LevelUpButtonCost,
                    &Self::OnLevelUpPressed>();
    type.Properties<&Self::BondLevel, &Self::BondXp, &Self::RequiredBondXp, &Self::BondXpProgress, &Self::BondText,
                    &Self::OnImproveBondPressed>();
}

// Refreshes nothing. The values are read when a press opens suggestions, so setting them after the
// constructor has filled the tab is early enough.
void GeneralCharacterTabBindable::SetQueuedData(std::optional<LocationId> queuedLocation, int neededAmount,
                                                std::optional<StatType> requiredStat) {
    _queuedLocation = std::move(queuedLocation);
    _neededAmount = neededAmount;
    _requiredStat = std::move(requiredStat);
}

void GeneralCharacterTabBindable::RefreshCharacter() {
    RefreshLevel();
    MaxLevel = _charactersService->GetMaxLevel(CharacterId);
    RefreshStats();
    Rank = _charactersService->GetRank(CharacterId);
    Rarity = _charactersService->GetConfiguration(CharacterId).Rarity;
    RefreshShards();
    RefreshPlanets();
    RefreshSkills();
}

void GeneralCharacterTabBindable::RefreshBondValues() {
    const bool isComplete = _charactersService->IsBondComplete(CharacterId);
    BondLevel = _charactersService->GetBondLevel(CharacterId);
    BondXp = _charactersService->GetBondXp(CharacterId);
    // A complete bond takes its own XP as the requirement, so 50 XP reads as 50 of 50 and the bar
    // is full.
    RequiredBondXp = isComplete ? BondXp.Get() : _charactersService->GetRequiredBondXpToLevelUpBondLevel(CharacterId);
    // Held at 1 once there is enough: 30 of 120 gives 0.25, 130 of 120 gives 1. With 0 of 0 the
    // comparison holds too, so nothing is divided by zero.
    BondXpProgress = BondXp >= RequiredBondXp ? 1 : Fraction(BondXp, RequiredBondXp);
}

Task<> GeneralCharacterTabBindable::OnEvent(OnStatModified event) {
    if (event.CharacterId == CharacterId.Get()) {
        RefreshStats();
    }
    return {};
}

Task<> GeneralCharacterTabBindable::OnEvent(OnLevelUpCharacter event) {
    if (event.CharacterId == CharacterId.Get()) {
        RefreshLevel();
        // The rows show values for this level and the next, so a new level changes both.
        RefreshStats();
    }
    return {};
}

// The level up command keeps the answer it was made with, so a gain calls for a new command. Which
// item came in does not matter.
Task<> GeneralCharacterTabBindable::OnEvent(ItemEarnedEvent) {
    RefreshLevelUpButtonEnabled();
    return {};
}

Task<> GeneralCharacterTabBindable::OnEvent(RewardsGivenEvent) {
    RefreshLevelUpButtonEnabled();
    return {};
}

void GeneralCharacterTabBindable::RefreshLevel() {
    Level = _charactersService->GetLevel(CharacterId);
    IsCharacterAtMaxLevel = _levelUpItemsService->IsCharacterAtMaxLevel(CharacterId);
    // At the top no further price is asked for, and only the button is brought up to date. A sheet
    // opened at the top level therefore has no item rows.
    if (IsCharacterAtMaxLevel) {
        RefreshLevelUpButtonEnabled();
        return;
    }
    const ResourceCost price = _levelUpItemsService->GetLevelUpNeededResources(CharacterId);
    // One price is shown in two places: level items become rows, and the generic part goes on the
    // button.
    RefreshLevelUpItems(_inventoryService->GetAllCostFromType(price, GlobalStrings::ResourceTypes::TYPE_LEVEL_ITEM_ID));
    RefreshLevelUpButton(_inventoryService->GetAllCostFromType(price, GlobalStrings::ResourceTypes::TYPE_GENERIC));
}

void GeneralCharacterTabBindable::RefreshLevelUpItems(const ResourceCost& neededItems) {
    LevelUpItems->Clear();
    for (const auto& [name, amount] : neededItems) {
        const LevelUpItemId item(name);
        const int owned = _inventoryService->GetResourceAmount(ResourceId(name));
        const int needed = static_cast<int>(amount);
        // The press passes on the counts of this refresh: with 3 owned of 5 needed, it gives 3 and
        // 5 until the rows are rebuilt.
        LevelUpItems->Add(std::make_shared<CharacterLevelUpItemBindable>(
            item, _levelUpItemsService->GetItemRarity(item), owned, needed, _navigation,
            [self = Handle<Self>(this), item, owned, needed] { self->ShowLevelUpActions(item, owned, needed); }));
    }
}

void GeneralCharacterTabBindable::RefreshLevelUpButton(const ResourceCost& genericCost) {
    RefreshLevelUpButtonEnabled();
    const auto& [currency, amount] = genericCost.First();
    LevelUpButtonCurrency = ResourceId(currency);
    LevelUpButtonCost = static_cast<int>(amount);
}

void GeneralCharacterTabBindable::RefreshLevelUpButtonEnabled() {
    // Asked once and copied into the command's condition. The button keeps this answer until the
    // method runs again, so whatever may change it has to lead here.
    const bool canLevelUp = _levelUpItemsService->CanCharacterLevelUp(CharacterId);
    OnLevelUpPressed = MakeCommand(this, &Self::LevelUp, [canLevelUp] { return canLevelUp; });
}

void GeneralCharacterTabBindable::RefreshStats() {
    const auto& baseStats = _charactersService->GetConfiguration(CharacterId).BaseStats;
    Stats->Clear();
    // Simulation rows come before combat rows, whatever the order in BaseStats.
    for (const StatCategory& category : {StatCategory::SIMULATION, StatCategory::COMBAT}) {
        for (const StatType& stat : StatsHelper::GetStatTypesFromCategory(category)) {
            if (baseStats.Contains(stat)) {
                Stats->Add(CreateStatRow(stat));
            }
        }
    }
}

std::shared_ptr<StatBindable> GeneralCharacterTabBindable::CreateStatRow(const StatType& stat) {
    const int current = _charactersService->GetScaledStatValue(CharacterId, stat);
    const int level = _charactersService->GetLevel(CharacterId);
    // At the top there is nothing to compare with, so the row has one value and no plus action. At
    // level 4 of 10 it has the values for 4 and 5.
    if (level >= _charactersService->GetMaxLevel(CharacterId)) {
        return std::make_shared<StatBindable>(stat, current);
    }
    const int next = _charactersService->GetScaledStatValue(CharacterId, level + 1, stat);
    const auto row = std::make_shared<StatBindable>(stat, current, next, /*showNextLevel=*/true);
    if (!_charactersService->IsCombatStat(stat)) {
        // Holds a copy of the present value. It stays right because RefreshStats replaces the
        // whole row when this character's stats or level change.
        row->SetOnPlusPressed([self = Handle<Self>(this), stat, current] { self->ShowStatsActions(stat, current); });
    }
    return row;
}

void GeneralCharacterTabBindable::RefreshShards() {
    ShardsAmount = _charactersService->GetShards(CharacterId);
    ShardsMax = _charactersService->GetShardsNeededToUnlock(CharacterId);
    ShardsPercent = Fraction(ShardsAmount, ShardsMax);
    Shard = CharacterShardBindable::FromCharacterConfiguration(_charactersService->GetConfiguration(CharacterId),
                                                               std::to_string(ShardsAmount));
    // A new command makes its button ask again whether it may run.
    OnUnlockPressed = MakeCommand(this, &Self::Unlock, &Self::CanUnlock);
}

void GeneralCharacterTabBindable::RefreshPlanets() {
    Planets->Clear();
    if (!IsMainCharacter) {
        return;
    }
    Planets->Add(std::make_shared<PlanetBindable>(_charactersService->GetConfiguration(CharacterId).PlanetId, true));
    for (const char* planet : LockedPlanets) {
        Planets->Add(std::make_shared<PlanetBindable>(PlanetId(planet), false));
    }
}

void GeneralCharacterTabBindable::RefreshSkills() {
    Skills->Clear();
    for (const SkillId& id : _charactersService->GetSkills(CharacterId)) {
        // An id without a skill is passed over. One id can add two rows: the skill, and the first
        // of its combo skills.
        if (const auto skill = _skillsService->GetSkill(id)) {
            Skills->Add(std::make_shared<SkillBindable>(skill, _navigation));
        }
        if (const auto combo = _skillsService->GetComboSkills(id); combo && !IsMainCharacter) {
            Skills->Add(std::make_shared<SkillBindable>(combo->at(0), _navigation));
        }
    }
}

void GeneralCharacterTabBindable::LevelUp() {
    // Nothing is refreshed here; level and stats are read again when OnLevelUpCharacter comes in.
    // The popup gets only the id.
    _levelUpItemsService->LevelUpCharacter(CharacterId);
    _navigation->PushPopup(GlobalStrings::Popups::LevelUpCharacterPopup, /*onTop=*/false,
                           ScreenEnterAnimationType::None,
                           std::make_shared<LevelUpCharacterPopupViewModelData>(CharacterId));
}

// Compares the counts of the last RefreshShards but asks about ownership afresh. 40 of 40 is
// enough, 39 is not, and an owned character is refused at any count.
bool GeneralCharacterTabBindable::CanUnlock() const {
    return ShardsAmount >= ShardsMax && !_charactersService->IsCharacterOwned(CharacterId);
}

void GeneralCharacterTabBindable::Unlock() {
    _charactersService->UnlockCharacter(CharacterId);
    // Reads the shards again and replaces the command, so that its button checks CanUnlock once
    // more after the unlock.
    RefreshShards();
}

void GeneralCharacterTabBindable::ExpandStats() {
    _navigation->PushView(GlobalStrings::Views::CharacterStatsView, ScreenEnterAnimationType::FadeIn,
                          std::make_shared<CharacterStatsScreenModelData>(CharacterId));
}

void GeneralCharacterTabBindable::ShowStatsActions(const StatType& stat, int amount) {
    const int nextLevel = Level < MaxLevel ? Level + 1 : Level.Get();
    // The queued amount counts only for its own stat. If 50 was asked for in one stat, pressing
    // another aims at that stat's value for the next level. An empty _requiredStat matches none.
    const bool isAskedFor = _neededAmount > 0 && stat == _requiredStat;
    const int needed =
        isAskedFor ? _neededAmount : _charactersService->GetScaledStatValue(CharacterId, nextLevel, stat);
    RestrictionsUtils::ShowActions(stat, *_navigation, CharacterId, _queuedLocation, amount, needed);
}

void GeneralCharacterTabBindable::ShowLevelUpActions(const LevelUpItemId& item, int amount, int amountNeeded) {
    RestrictionsUtils::ShowActions(item, *_navigation, CharacterId, _queuedLocation, amount, amountNeeded);
}

void GeneralCharacterTabBindable::ShowShardsActions() {
    const int needed = _neededAmount > 0 ? _neededAmount : ShardsMax.Get();
    RestrictionsUtils::ShowActions(CharacterId, *_navigation, _queuedLocation, ShardsAmount, needed);
}

} // namespace Duskmere
