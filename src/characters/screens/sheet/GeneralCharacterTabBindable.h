/*
 * Keeps the contents of one character's tabs up to date for as long as it listens to events. The
 * owner constructs it, which loads everything but the bond, then gives it the queued data and, if
 * the bond is to be shown, calls RefreshBondValues. From then on events drive the private Refresh
 * methods, which copy from the services into the properties. Commands take the other way, from a
 * press to a service or to navigation. Dispose ends the listening.
 */
#pragma once

#include "characters/catalogue/CharacterEvents.h"
#include "characters/icons/CharacterShardBindable.h"
#include "characters/icons/PlanetBindable.h"
#include "characters/inventory/InventoryEvents.h"
#include "characters/levelup/views/LevelUpItemBindables.h"
#include "characters/rewards/RewardsGivenEvent.h"
#include "characters/skills/views/SkillBindable.h"
#include "characters/stats/views/StatBindables.h"
#include "foundation/framework/resources/ResourceSets.h"

namespace Duskmere {

class IInventoryService;
class ILevelUpItemsService;
class ISkillsService;

/// All that the tabs of a character's sheet show, and its two actions: unlocking and levelling up.
class GeneralCharacterTabBindable final : public BindableObject,
                                          IEventListener<OnStatModified>,
                                          IEventListener<OnLevelUpCharacter>,
                                          IEventListener<ItemEarnedEvent>,
                                          IEventListener<RewardsGivenEvent> {
public:
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<bool> IsMainCharacter{this, "IsMainCharacter"};
    // Read again on each level up of this character, while MaxLevel and Rank change only with
    // RefreshCharacter.
    Property<int> Level{this, "Level"};
    Property<int> MaxLevel{this, "MaxLevel"};
    Property<int> Rank{this, "Rank"};
    Property<RarityType> Rarity{this, "Rarity"};
    // While true, RefreshLevel leaves LevelUpItems and the price alone.
    Property<bool> IsCharacterAtMaxLevel{this, "IsCharacterAtMaxLevel"};

    // Only stats found in the character's configuration have a row.
    ListProperty<std::shared_ptr<StatBindable>> Stats{this, "Stats"};
    CommandProperty OnExpandStatsButtonPressed{this, "OnExpandStatsButtonPressed",
                                               &GeneralCharacterTabBindable::ExpandStats};

    Property<int> ShardsAmount{this, "ShardsAmount"};
    Property<int> ShardsMax{this, "ShardsMax"};
    /// Above 1 with shards to spare.
    Property<float> ShardsPercent{this, "ShardsPercent"};
    Property<std::shared_ptr<CharacterShardBindable>> Shard{this, "Shard"};
    // Has no action at first. RefreshShards gives it one, and a fresh one each time, with
    // CanUnlock as its condition.
    CommandProperty OnUnlockPressed{this, "OnUnlockPressed"};
    CommandProperty OnShardsPressed{this, "OnShardsPressed", &GeneralCharacterTabBindable::ShowShardsActions};

    // At the top level the items and the price stay as they last were.
    ListProperty<std::shared_ptr<CharacterLevelUpItemBindable>> LevelUpItems{this, "LevelUpItems"};
    Property<ResourceId> LevelUpButtonCurrency{this, "LevelUpButtonCurrency"};
    Property<int> LevelUpButtonCost{this, "LevelUpButtonCost"};
    // Made anew by RefreshLevelUpButtonEnabled, since its condition is a fixed answer and not a
    // question to the service.
    CommandProperty OnLevelUpPressed{this, "OnLevelUpPressed"};

    // Filled for the main character only; for others it is empty.
    ListProperty<std::shared_ptr<PlanetBindable>> Planets{this, "Planets"};
    ListProperty<std::shared_ptr<SkillBindable>> Skills{this, "Skills"};

    // Filled only by `RefreshBondValues`. Bonds cannot be improved from here yet, so the last two stay empty.
    Property<int> BondLevel{this, "BondLevel"};
    Property<int> BondXp{this, "BondXp"};
    // Equal to BondXp once the bond is complete, which makes the progress 1.
    Property<int> RequiredBondXp{this, "RequiredBondXp"};
    Property<float> BondXpProgress{this, "BondXpProgress"};
    Property<std::string> BondText{this, "BondText"};
    CommandProperty OnImproveBondPressed{this, "OnImproveBondPressed"};

    GeneralCharacterTabBindable(const Duskmere::CharacterId& characterId, Handle<ICharactersService> charactersService,
                                Handle<ILevelUpItemsService> levelUpItemsService,
                                Handle<IScreensNavigationService> navigation, Handle<IEventBus> eventBus,
                                Handle<IInventoryService> inventoryService, Handle<ISkillsService> skillsService);
    static void Describe(TypeBuilder<GeneralCharacterTabBindable>& type);

    /// What sent the player here, for the popups that suggest activities.
    void SetQueuedData(std::optional<LocationId> queuedLocation, int neededAmount,
                       std::optional<StatType> requiredStat);
    void RefreshCharacter();
    // No event leads here, so the owner has to call it whenever the bond values should be read
    // again.
    void RefreshBondValues();
    // Stops the events but leaves the properties and commands as they are. The owner calls it when
    // the sheet is destroyed.
    void Dispose() { _listening.Reset(); }

private:
    Task<> OnEvent(OnStatModified event) override;
    Task<> OnEvent(OnLevelUpCharacter event) override;
    Task<> OnEvent(ItemEarnedEvent event) override;
    Task<> OnEvent(RewardsGivenEvent event) override;

    void RefreshLevel();
    void RefreshLevelUpItems(const ResourceCost& neededItems);
    void RefreshLevelUpButton(const ResourceCost& genericCost);
    // Leaves the price and the item rows untouched, so it can run at the top level as well.
    void RefreshLevelUpButtonEnabled();
    void RefreshStats();
    std::shared_ptr<StatBindable> CreateStatRow(const StatType& stat);
    void RefreshShards();
    void RefreshPlanets();
    void RefreshSkills();

    void LevelUp();
    bool CanUnlock() const;
    void Unlock();
    void ExpandStats();
    // The amount is the value the player has now; the one to reach is worked out inside.
    void ShowStatsActions(const StatType& stat, int amount);
    void ShowLevelUpActions(const LevelUpItemId& item, int amount, int amountNeeded);
    void ShowShardsActions();

    Handle<ICharactersService> _charactersService;
    Handle<ILevelUpItemsService> _levelUpItemsService;
    Handle<IScreensNavigationService> _navigation;
    Handle<IInventoryService> _inventoryService;
    Handle<ISkillsService> _skillsService;
    // Declared after the services, so it is set up once they are in place and, as members are
    // destroyed in reverse order, gone before they are.
    Subscription _listening;

    std::optional<LocationId> _queuedLocation;
    std::optional<StatType> _requiredStat;
    // Counts as a target only above 0; otherwise the popups aim at the next level's value or the
    // shards needed to unlock.
    int _neededAmount = 0;
};

} // namespace Duskmere
