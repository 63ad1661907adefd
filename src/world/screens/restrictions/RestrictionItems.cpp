/*
 * Fills three bindable objects with what a player has and needs of a stat, a level-up item or a
 * character's shards. Each constructor sets its properties once from its arguments. The derived
 * values, a progress ratio and an amount text, therefore reflect the amounts passed in and are not
 * recomputed here later. The Describe methods list those properties for TypeBuilder.
 */
#include "world/screens/restrictions/RestrictionItems.h"

#include "characters/levelup/ILevelUpItemsService.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

StatRestrictionBindableObject::StatRestrictionBindableObject(Duskmere::StatType statType, int currentAmount,
                                                             int neededAmount, bool showProgressBar) {
    StatType = std::move(statType);
    CurrentAmount = currentAmount;
    NeededAmount = neededAmount;
    ShowProgressBar = showProgressBar;
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. A need
    // below 1 counts as met and gives 1, which also avoids a division by zero.
    ProgressAmount = neededAmount < 1 ? 1 : static_cast<float>(currentAmount) / static_cast<float>(neededAmount);
}

void StatRestrictionBindableObject::Describe(TypeBuilder<StatRestrictionBindableObject>& type) {
    using Self = StatRestrictionBindableObject;
    type.Base<BindableObject>();
    type.Properties<&Self::StatType, &Self::CurrentAmount, &Self::NeededAmount, &Self::ProgressAmount,
                    &Self::ShowProgressBar>();
}

LevelUpItemRestrictionBindableObject::LevelUpItemRestrictionBindableObject(
    const LevelUpItemId& itemId, const Handle<ILevelUpItemsService>& levelUpItemsService, int currentAmount,
    int neededAmount, bool allowLongPress, bool allowPress) {
    LevelUpItemIcon =
        std::make_shared<CharacterLevelUpItemIconBindable>(itemId, /*showBackground=*/true, levelUpItemsService);
    // Name and description are taken over into the properties here, so later reads of them do not
    // go back to the service.
    const LevelUpItemData& item = levelUpItemsService->GetLevelUpItem(itemId);
    ItemName = item.Name;
    ItemDescription = item.Description;
    CurrentAmount = currentAmount;
    NeededAmount = neededAmount;
    AllowLongPress = allowLongPress;
    AllowPress = allowPress;
}

void LevelUpItemRestrictionBindableObject::Describe(TypeBuilder<LevelUpItemRestrictionBindableObject>& type) {
    using Self = LevelUpItemRestrictionBindableObject;
    type.Base<BindableObject>();
    type.Properties<&Self::LevelUpItemIcon, &Self::ItemName, &Self::ItemDescription, &Self::CurrentAmount,
                    &Self::NeededAmount, &Self::AllowLongPress, &Self::AllowPress>();
}

ShardsRestrictionBindableObject::ShardsRestrictionBindableObject(const CharacterBaseConfiguration& character,
                                                                 int currentAmount, int neededAmount) {
    // The amounts survive only as text: 3 and 10 become "3/10".
    Shard =
        CharacterShardBindable::FromCharacterConfiguration(character, Format("{0}/{1}", currentAmount, neededAmount));
}

void ShardsRestrictionBindableObject::Describe(TypeBuilder<ShardsRestrictionBindableObject>& type) {
    type.Base<BindableObject>();
    type.Properties<&ShardsRestrictionBindableObject::Shard>();
}

} // namespace Duskmere
