#pragma once

#include "characters/levelup/ILevelUpItemsService.h"
#include "characters/rewards/RewardIconBindableBase.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

/// One item of the price of a character's next level.
class CharacterLevelUpItemBindable final : public BindableObject {
public:
    Property<LevelUpItemId> Id{this, "Id"};
    Property<RarityType> Rarity{this, "Rarity"};
    /// How many the player holds.
    Property<int> Amount{this, "Amount"};
    Property<int> ItemsNeeded{this, "ItemsNeeded"};
    CommandProperty OnItemPressed{this, "OnItemPressed"};
    /// Empty without an action.
    CommandProperty OnMissionPressed{this, "OnMissionPressed"};

    CharacterLevelUpItemBindable(LevelUpItemId id, RarityType rarityType, int amount, int itemsNeeded,
                                 Handle<IScreensNavigationService> navigation,
                                 std::function<void()> onMissionPressed = nullptr);
    static void Describe(TypeBuilder<CharacterLevelUpItemBindable>& type);
};

/// The icon of a level-up item, as a reward or in a restriction.
class CharacterLevelUpItemIconBindable final : public RewardIconWithAmountBindableBase {
public:
    Property<LevelUpItemId> Id{this, "Id"};
    Property<RarityType> Rarity{this, "Rarity"};
    CommandProperty OnLongTouch{this, "OnLongTouch"};
    Property<bool> AllowLongPress{this, "AllowLongPress"};
    Property<bool> AllowPress{this, "AllowPress"};

    CharacterLevelUpItemIconBindable(const LevelUpItemId& levelUpItemId, int amount, bool showAmount,
                                     bool showBackground, Handle<ILevelUpItemsService> service,
                                     Handle<IScreensNavigationService> navigation, bool allowLongPress,
                                     bool allowPress);
    /// A picture only: no amount, and nothing to press.
    CharacterLevelUpItemIconBindable(const LevelUpItemId& levelUpItemId, bool showBackground,
                                     Handle<ILevelUpItemsService> service);
    static void Describe(TypeBuilder<CharacterLevelUpItemIconBindable>& type);
};

/// A level-up item as its description popup shows it.
class LevelUpItemBindable final : public BindableObject {
public:
    Property<LevelUpItemId> Id{this, "Id"};
    Property<std::string> Name{this, "Name"};
    Property<Duskmere::RarityType> RarityType{this, "RarityType"};
    Property<std::string> Description{this, "Description"};
    Property<int> Amount{this, "Amount"};
    Property<bool> AllowLongPress{this, "AllowLongPress"};
    Property<bool> AllowPress{this, "AllowPress"};

    static std::shared_ptr<LevelUpItemBindable> FromLevelUpItemData(const LevelUpItemData& data, int amount,
                                                                    bool allowLongPress, bool allowPress);
    static void Describe(TypeBuilder<LevelUpItemBindable>& type);
};

} // namespace Duskmere
