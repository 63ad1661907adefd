/*
 * Builds one shop item from each config row and hands it to the initializer. Columns read with
 * Find are optional, and their absence has a meaning of its own.
 */
#include "world/shop/ActionShopItemsConfigParser.h"

#include "foundation/game/config/ConfigParserHelper.h"

namespace Duskmere {
namespace {

/// An item has at most one reward of each kind.
std::vector<RewardData> ReadRewards(const ConfigRow& row, std::string_view prefix, bool isSpecial) {
    const auto reward = ConfigParserHelper::GetRewardData(row, prefix, "1", isSpecial);
    return reward ? std::vector{*reward} : std::vector<RewardData>();
}

} // namespace

void ActionShopItemsConfigParser::LoadActionShopItemsConfiguration() {
    for (const ConfigRow& row : _config) {
        _initializer.AddActionShopItem(ReadItem(row));
    }
}

ActionShopItemData ActionShopItemsConfigParser::ReadItem(const ConfigRow& row) const {
    ActionShopItemData item;
    item.Id = row.Get<ActionShopItemId>("_ShopItemID");
    item.Name = row.Get<std::string>("_ShopItemName");
    item.IsSpecial = row.Get<std::string>("_ItemType") == "Special";
    // A row without a currency describes a free item: Currency stays unset, which the purchase
    // logic takes as nothing to pay, and the price column is not read.
    if (const auto currency = row.Find<ResourceId>("_PriceCurrency")) {
        item.Currency = *currency;
        item.Price = row.Get<int>("_PriceAmount");
    }
    item.BaseRewards = ReadRewards(row, "_Base", item.IsSpecial);
    item.ExtraRewardsIfActionSucceed = ReadRewards(row, "_Extra", item.IsSpecial);
    // A missing rate becomes 1. Rates are fractions, compared with a random float when the item is
    // bought.
    item.SuccessChance = row.Find<float>("_ExtraRewards_SuccessRate").value_or(1);
    ConfigParserHelper::AddAnyDayOfTheWeekRestriction(row, _restrictionFactory, item.Restrictions, "_Item");
    return item;
}

} // namespace Duskmere
