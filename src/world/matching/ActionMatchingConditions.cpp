/*
 * Decides whether the player met a condition, either by asking the clothes service on the spot or
 * by remembering a purchase event. The factory at the end picks the kind from configuration text.
 */
#include "world/matching/ActionMatchingConditions.h"

#include "characters/clothes/IClothesService.h"

namespace Duskmere {

bool ClothesTagActionMatchingCondition::IsConditionFulfilled() const {
    return _clothesService->IsClothesWithTagEquipped(_characterId, _tagId);
}

void ActionShopItemPurchasedActionMatchingCondition::SetEnabled(bool enabled) {
    // Dropped in both cases, so arming twice leaves one subscription and disarming ends here.
    _listening.Reset();
    if (enabled) {
        // Forgets a purchase made during an earlier activity.
        _hasItemBeenPurchased = false;
        _listening = _eventBus->Subscribe<ActionShopItemPurchasedEvent>(this);
    }
}

Task<> ActionShopItemPurchasedActionMatchingCondition::OnEvent(ActionShopItemPurchasedEvent event) {
    // Other purchases are ignored and never clear the answer.
    if (event.PurchasedItem == _targetPurchase) {
        _hasItemBeenPurchased = true;
    }
    return {};
}

std::shared_ptr<IActionMatchingCondition>
ActionMatchingConditionFactory::GetMatchingCondition(const std::string& matchingConditionType,
                                                     const std::string& matchingConditionValue) const {
    if (matchingConditionType == ClothesTagActionMatchingCondition::TYPE) {
        return std::make_shared<ClothesTagActionMatchingCondition>(
            TagId(matchingConditionValue), CharacterConstants::MAIN_CHARACTER_ID, _clothesService);
    }
    if (matchingConditionType == ActionShopItemPurchasedActionMatchingCondition::TYPE) {
        return std::make_shared<ActionShopItemPurchasedActionMatchingCondition>(
            ActionShopItemId(matchingConditionValue), _eventBus);
    }
    // The configuration parser leaves such a condition out of its group.
    return nullptr;
}

} // namespace Duskmere
