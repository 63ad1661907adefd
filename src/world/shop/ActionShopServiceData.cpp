/*
 * Stores shop items by id and converts the set of actions that have used their sure purchase to
 * and from JSON.
 */
#include "world/shop/ActionShopServiceData.h"

#include "foundation/game/saving/JsonUtils.h"

namespace Duskmere {

void ActionShopServiceData::AddActionShopItem(ActionShopItemData itemData) {
    // Copied first, because itemData is given up in the next call.
    const ActionShopItemId id = itemData.Id;
    _items.Add(id, std::move(itemData));
}

const ActionShopItemData& ActionShopServiceData::GetItemData(const ActionShopItemId& itemId) const {
    if (const ActionShopItemData* item = _items.Find(itemId)) {
        return *item;
    }
    throw ArgumentOutOfRangeError(fmt::format("Action Shop Item {} doesn't have a configuration associated", itemId));
}

Json ActionShopServiceUserData::Serialize() const {
    return ToJson(_freeExtraRewardGiven);
}

void ActionShopServiceUserData::Deserialize(const Json& saved) {
    // Replaces the whole set; nothing is merged.
    _freeExtraRewardGiven = JsonUtils::DeserializeObject<OrderedSet<SimActionId>>(saved);
}

} // namespace Duskmere
