#pragma once

#include "foundation/game/EventBase.h"
#include "foundation/game/ids/WorldIds.h"

namespace Duskmere {

/// An item has been paid for; its rewards come next.
struct ActionShopItemPurchasedEvent : EventBase {
    ActionShopItemId PurchasedItem;
};

} // namespace Duskmere
