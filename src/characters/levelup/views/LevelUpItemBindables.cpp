/*
 * Prepares level-up items for display as price entries, icons and popup details. Each is given its
 * values on creation, and the price entry and the full icon also get a command that opens the
 * item's description popup. Both commands go through OpenDescription, which passes on the item's
 * id and amount, while LevelUpItemBindable is built from an item's configuration.
 */
#include "characters/levelup/views/LevelUpItemBindables.h"

#include "characters/levelup/views/LevelUpItemDescriptionPopupViewModel.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

namespace {

// onTop goes straight to PushPopup: price entries pass false and icons pass true.
void OpenDescription(IScreensNavigationService& navigation, const LevelUpItemId& id, int amount, bool onTop) {
    navigation.PushPopup(GlobalStrings::Popups::LevelUpItemDescriptionPopup, onTop, ScreenEnterAnimationType::None,
                         std::make_shared<LevelUpItemDescriptionPopupViewModelData>(id, amount));
}

} // namespace

CharacterLevelUpItemBindable::CharacterLevelUpItemBindable(LevelUpItemId id, RarityType rarityType, int amount,
                                                           int itemsNeeded,
                                                           Handle<IScreensNavigationService> navigation,
                                                           std::function<void()> onMissionPressed) {
    Id = std::move(id);
    Rarity = std::move(rarityType);
    Amount = amount;
    ItemsNeeded = itemsNeeded;
    // Id and Amount are read when the item is pressed, so the popup gets the current amount even
    // if it changed after construction. The navigation handle is captured by copy, because the
    // parameter is gone by then.
    OnItemPressed = MakeCommand(this, [this, navigation] { OpenDescription(*navigation, Id, Amount, false); });
    // Calling an empty std::function throws, so without a callback the command stays unset.
    if (onMissionPressed) {
        OnMissionPressed = MakeCommand(this, std::move(onMissionPressed));
    }
}

void CharacterLevelUpItemBindable::Describe(TypeBuilder<CharacterLevelUpItemBindable>& type) {
    using Self = CharacterLevelUpItemBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Id, &Self::Rarity, &Self::Amount, &Self::ItemsNeeded, &Self::OnItemPressed,
                    &Self::OnMissionPressed>();
}

// The shorter constructor runs first for the id, rarity and background; the amount and its
// visibility are set in the body afterwards, over what that constructor gave the base.
CharacterLevelUpItemIconBindable::CharacterLevelUpItemIconBindable(const LevelUpItemId& levelUpItemId, int amount,
                                                                   bool showAmount, bool showBackground,
                                                                   Handle<ILevelUpItemsService> service,
                                                                   Handle<IScreensNavigationService> navigation,
                                                                   bool allowLongPress, bool allowPress)
    : CharacterLevelUpItemIconBindable(levelUpItemId, showBackground, std::move(service)) {
    Amount = amount;
    ShowAmount = showAmount;
    // The command is set even when allowLongPress is false; it doesn't check the flag itself.
    OnLongTouch = MakeCommand(this, [this, navigation] { OpenDescription(*navigation, Id, Amount, true); });
    AllowLongPress = allowLongPress;
    AllowPress = allowPress;
}

CharacterLevelUpItemIconBindable::CharacterLevelUpItemIconBindable(const LevelUpItemId& levelUpItemId,
                                                                   bool showBackground,
                                                                   Handle<ILevelUpItemsService> service)
    : RewardIconWithAmountBindableBase(showBackground, 0, false) {
    Id = levelUpItemId;
    // The service is needed just for this lookup and isn't kept, so the rarity isn't looked up
    // again later.
    Rarity = service->GetItemRarity(levelUpItemId);
}

void CharacterLevelUpItemIconBindable::Describe(TypeBuilder<CharacterLevelUpItemIconBindable>& type) {
    using Self = CharacterLevelUpItemIconBindable;
    type.Base<RewardIconWithAmountBindableBase>();
    type.Properties<&Self::Id, &Self::Rarity, &Self::OnLongTouch, &Self::AllowLongPress, &Self::AllowPress>();
}

// Copies the fields, so the result doesn't depend on how long data lives; the amount and the press
// flags come from the caller.
std::shared_ptr<LevelUpItemBindable> LevelUpItemBindable::FromLevelUpItemData(const LevelUpItemData& data, int amount,
                                                                              bool allowLongPress, bool allowPress) {
    auto item = std::make_shared<LevelUpItemBindable>();
    item->Id = data.Id;
    item->Name = data.Name;
    item->RarityType = data.Rarity;
    item->Description = data.Description;
    item->Amount = amount;
    item->AllowLongPress = allowLongPress;
    item->AllowPress = allowPress;
    return item;
}

void LevelUpItemBindable::Describe(TypeBuilder<LevelUpItemBindable>& type) {
    using Self = LevelUpItemBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Id, &Self::Name, &Self::RarityType, &Self::Description, &Self::Amount, &Self::AllowLongPress,
                    &Self::AllowPress>();
}

} // namespace Duskmere
