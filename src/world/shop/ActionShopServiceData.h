#pragma once

#include "foundation/game/saving/IUserDataSerializationService.h"
#include "foundation/game/saving/OrderedSet.h"
#include "world/shop/IActionShopService.h"

namespace Duskmere {

/// How the section reader fills the catalogue of shop items.
class IActionShopServiceInitializer {
public:
    virtual ~IActionShopServiceInitializer() = default;

    /// A repeated id is an error.
    virtual void AddActionShopItem(ActionShopItemData itemData) = 0;
};

/// Everything that any activity sells.
class ActionShopServiceData {
public:
    void AddActionShopItem(ActionShopItemData itemData);
    const ActionShopItemData& GetItemData(const ActionShopItemId& itemId) const;

private:
    OrderedMap<ActionShopItemId, ActionShopItemData> _items;
};

/// The actions in which the player has had the one purchase that is sure to succeed.
class ActionShopServiceUserData final : public IUserDataSerializer {
public:
    static constexpr char SaveKey[] = "ActionShopServiceUserData";

    explicit ActionShopServiceUserData(IUserDataSerializationService& serialization)
        : _saving(serialization.RegisterUserDataSerializer(this)) {}

    /// True the first time for each action, and never again.
    bool TryTakeFreeExtraReward(const SimActionId& simActionId) { return _freeExtraRewardGiven.Add(simActionId); }

    Json Serialize() const override;
    void Deserialize(const Json& saved);

private:
    OrderedSet<SimActionId> _freeExtraRewardGiven;
    Subscription _saving;
};

} // namespace Duskmere
