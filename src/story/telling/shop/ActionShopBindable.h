#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "world/shop/popup/ActionShopItemBindable.h"

namespace Duskmere {

class TaleflowStoryTellerViewModel;

/// An item that a script offers, and the name of the block that follows its purchase.
struct ActionShopCommandItem {
    std::string ItemId;
    std::string TargetBlock;

    static void Describe(TypeBuilder<ActionShopCommandItem>& type);
};

/// The shop inside a story. Picking an item plays its branch and pays for it.
class ActionShopBindable final : public BindableObject {
public:
    Property<bool> IsVisible{this, "IsVisible"};
    ListProperty<std::shared_ptr<ActionShopItemBindable>> Choices{this, "Choices"};
    Property<ActionShopItemId> ItemSelectedToPurchase{this, "ItemSelectedToPurchase"};
    /// The player picked something that they cannot pay for.
    TriggerProperty ChoiceRefused{this, "ChoiceRefused"};

    ActionShopBindable(Handle<TaleflowStoryTellerViewModel> storyTeller, Handle<IActionShopService> actionShopService,
                       Handle<IEventBus> eventBus);

    static void Describe(TypeBuilder<ActionShopBindable>& type);

    /// Offers those of the items that are sold today, once the stage is clear.
    void ProcessActionShopChoices(const std::vector<ActionShopCommandItem>& items);
    /// Before any purchase, it is the fail branch.
    void PlayBranchDependingOnSuccessfulConsumption(std::string_view successBranch, std::string_view failBranch);
    void ShowShop() { IsVisible = true; }

private:
    void Offer(const ActionShopCommandItem& item);
    void OnChoiceMade(std::string_view block, const ActionShopItemId& itemId);
    void CommitPurchase(const SimActionId& simActionId);

    Handle<TaleflowStoryTellerViewModel> _storyTeller;
    Handle<IActionShopService> _actionShopService;
    Handle<IEventBus> _eventBus;
    bool _willConsumptionBeSuccessful = false;
};

} // namespace Duskmere
