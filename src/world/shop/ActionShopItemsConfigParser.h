/*
 * Declares the reader that turns shop rows into items for an IActionShopServiceInitializer and
 * keeps none of them itself.
 */
#pragma once

#include "foundation/game/config/BaseConfigParser.h"
#include "world/shop/ActionShopServiceData.h"

namespace Duskmere {

class IRestrictionFactory;

/// Reads the shop items, one to a row.
class ActionShopItemsConfigParser final : public BaseConfigParser {
public:
    ActionShopItemsConfigParser(ConfigSection config, IActionShopServiceInitializer& initializer,
                                IRestrictionFactory& restrictionFactory)
        : BaseConfigParser(std::move(config)), _initializer(initializer), _restrictionFactory(restrictionFactory) {}

    void LoadActionShopItemsConfiguration();

private:
    ActionShopItemData ReadItem(const ConfigRow& row) const;

    // Both references are borrowed, so their objects must outlive the parser.
    IActionShopServiceInitializer& _initializer;
    IRestrictionFactory& _restrictionFactory;
};

} // namespace Duskmere
