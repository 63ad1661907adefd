/*
 * Declares two kinds of matching condition and the factory that makes them from a type and a
 * value. One kind looks up its answer whenever it is asked, while the other has to be armed
 * beforehand to notice an event. A group treats both alike through the shared interface, arming
 * them when an activity starts and asking them when it is done.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/game/ids/CharacterIds.h"
#include "world/matching/ActionMatchingGroup.h"
#include "world/shop/ActionShopEvents.h"

namespace Duskmere {

class IClothesService;

/// Met when a character wears something with the tag at the moment of asking.
class ClothesTagActionMatchingCondition final : public IActionMatchingCondition {
public:
    // The factory compares configuration text with this exactly, so changing it cuts off existing
    // rows.
    static constexpr char TYPE[] = "Clothes Tag";

    ClothesTagActionMatchingCondition(TagId tagId, CharacterId characterId, Handle<IClothesService> clothesService)
        : _tagId(std::move(tagId)), _characterId(std::move(characterId)), _clothesService(std::move(clothesService)) {}

    bool IsConditionFulfilled() const override;
    // There is nothing to arm, because the answer is not remembered between calls.
    void SetEnabled(bool) override {}
    std::string GetMatchingType() const override { return TYPE; }
    void Dispose() override {}

private:
    TagId _tagId;
    CharacterId _characterId;
    Handle<IClothesService> _clothesService;
};

/// Met when the item was bought since the condition was last armed. Disarming keeps that answer.
class ActionShopItemPurchasedActionMatchingCondition final : public Object,
                                                             public IActionMatchingCondition,
                                                             IEventListener<ActionShopItemPurchasedEvent> {
public:
    static constexpr char TYPE[] = "ShopItem";

    ActionShopItemPurchasedActionMatchingCondition(ActionShopItemId targetPurchase, Handle<IEventBus> eventBus)
        : _targetPurchase(std::move(targetPurchase)), _eventBus(std::move(eventBus)) {}

    // Stays readable after disarming, which lets a group stop listening before it is judged.
    bool IsConditionFulfilled() const override { return _hasItemBeenPurchased; }
    void SetEnabled(bool enabled) override;
    std::string GetMatchingType() const override { return TYPE; }
    // Ends the subscription but leaves the remembered answer alone.
    void Dispose() override { SetEnabled(false); }

private:
    Task<> OnEvent(ActionShopItemPurchasedEvent event) override;

    ActionShopItemId _targetPurchase;
    // Kept beyond construction because each arming subscribes anew.
    Handle<IEventBus> _eventBus;
    bool _hasItemBeenPurchased = false;
    // Set only while armed, so purchases at other times do not count.
    Subscription _listening;
};

/// Makes the conditions that configuration rows describe.
class IActionMatchingConditionFactory {
public:
    virtual ~IActionMatchingConditionFactory() = default;

    /// Null for an unknown type.
    virtual std::shared_ptr<IActionMatchingCondition>
    GetMatchingCondition(const std::string& matchingConditionType, const std::string& matchingConditionValue) const = 0;
};

class ActionMatchingConditionFactory final : public Object, public IActionMatchingConditionFactory {
public:
    ActionMatchingConditionFactory(Handle<IClothesService> clothesService, Handle<IEventBus> eventBus)
        : _clothesService(std::move(clothesService)), _eventBus(std::move(eventBus)) {}

    std::shared_ptr<IActionMatchingCondition>
    GetMatchingCondition(const std::string& matchingConditionType,
                         const std::string& matchingConditionValue) const override;

private:
    // Passed on to each clothes condition, as the event bus is to each purchase condition.
    Handle<IClothesService> _clothesService;
    Handle<IEventBus> _eventBus;
};

} // namespace Duskmere
