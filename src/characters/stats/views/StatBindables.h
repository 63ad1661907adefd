/*
 * Holds the observable values behind stat rows, titled groups of rows and stat reward icons, for a
 * view to bind to by name. `StatCategoryBindable` gathers shared rows, so one row object can also
 * be held elsewhere. `StatExtendedBindable` adds target values to the plain row and listens for
 * `OnStatModified` through a subscription that it keeps until `Dispose`.
 */
#pragma once

#include "characters/catalogue/CharacterEvents.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/rewards/RewardIconBindableBase.h"
#include "foundation/eventbus/IEventBus.h"

namespace Duskmere {

/// One stat's row.
class StatBindable : public BindableObject {
public:
    // The string is the name that bindings look for. `StatIconBinder` has "Type" as its default
    // path, so this name and that default must change together.
    Property<StatType> Type{this, "Type"};
    Property<int> Amount{this, "Amount"};
    Property<int> NextAmount{this, "NextAmount"};
    Property<bool> ShowPlus{this, "ShowPlus"};
    Property<bool> ShowNextLevel{this, "ShowNextLevel"};
    CommandProperty OnPlusPressed{this, "OnPlusPressed"};
    Property<std::string> Name{this, "Name"};

    // The defaults suit a row with one amount: `StatBindable(type, 5)` passes 0 as the next amount
    // and false for showing the next level.
    StatBindable(const StatType& statType, int amount, int nextAmount = 0, bool showNextLevel = false);
    static void Describe(TypeBuilder<StatBindable>& type);

    /// Also shows the plus button.
    void SetOnPlusPressed(std::function<void()> action);
};

/// Stat rows under a title.
class StatCategoryBindable final : public BindableObject {
public:
    Property<std::string> CategoryName{this, "CategoryName"};
    ListProperty<std::shared_ptr<StatBindable>> Stats{this, "Stats"};

    StatCategoryBindable(std::string categoryName, std::vector<std::shared_ptr<StatBindable>> stats);
    static void Describe(TypeBuilder<StatCategoryBindable>& type);
};

/// A row that follows one of the heroine's stats on its way to a target.
class StatExtendedBindable final : public StatBindable, IEventListener<OnStatModified> {
public:
    Property<std::string> StatDescription{this, "StatDescription"};
    Property<int> NewAmount{this, "NewAmount"};
    Property<bool> SameAmount{this, "SameAmount"};
    Property<int> TargetAmount{this, "TargetAmount"};

    // Takes the event bus as well as the service because the row listens for changes by itself.
    // Its owner doesn't have to forward them.
    StatExtendedBindable(Handle<IEventBus> eventBus, Handle<ICharactersService> characterService,
                         const StatType& statType, int amount, int targetAmount);
    static void Describe(TypeBuilder<StatExtendedBindable>& type);

    void UpdateStat(int amount);
    // Overwrites the subscription with an empty one, which ends the listening. The values stay as
    // they were, and `UpdateStat` can still be called directly.
    void Dispose() { _listening = {}; }

private:
    // Private, as is the listener base, so outside code changes the row through `UpdateStat` and
    // not by faking an event.
    Task<> OnEvent(OnStatModified event) override;

    Handle<ICharactersService> _characterService;
    Subscription _listening;
};

/// The icon of a stat reward.
class StatIconBindable final : public RewardIconWithAmountBindableBase {
public:
    // Has the same name as the type in `StatBindable`, so a `StatIconBinder` with its default path
    // works on either.
    Property<StatType> Type{this, "Type"};

    StatIconBindable(StatType type, int amount, bool showAmount, bool showBackground);
    static void Describe(TypeBuilder<StatIconBindable>& type);
};

} // namespace Duskmere
