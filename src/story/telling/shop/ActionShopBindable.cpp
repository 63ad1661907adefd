/*
 * Runs a shop that a story script opens. The script's items become choices, and each choice
 * carries the block to play and the id to buy. A pick either is refused and leaves the shop open,
 * or closes it, plays the block, buys the item and announces the rewards. The result flag kept
 * here later selects between a success and a fail branch.
 */
#include "story/telling/shop/ActionShopBindable.h"

#include "characters/rewards/RewardsGivenEvent.h"
#include "meta/tutorial/TutorialActionTriggeredEvent.h"
#include "story/telling/TaleflowStoryTellerViewModel.h"
#include "story/telling/stage/CharactersControllerBindable.h"

namespace Duskmere {

void ActionShopCommandItem::Describe(TypeBuilder<ActionShopCommandItem>& type) {
    type.Fields<&ActionShopCommandItem::ItemId, &ActionShopCommandItem::TargetBlock>();
}

ActionShopBindable::ActionShopBindable(Handle<TaleflowStoryTellerViewModel> storyTeller,
                                       Handle<IActionShopService> actionShopService, Handle<IEventBus> eventBus)
    : _storyTeller(std::move(storyTeller)), _actionShopService(std::move(actionShopService)),
      _eventBus(std::move(eventBus)) {}

void ActionShopBindable::Describe(TypeBuilder<ActionShopBindable>& type) {
    using Self = ActionShopBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::IsVisible, &Self::Choices, &Self::ItemSelectedToPurchase, &Self::ChoiceRefused>();
}

void ActionShopBindable::ProcessActionShopChoices(const std::vector<ActionShopCommandItem>& items) {
    // With nobody to hide, the callback runs at once, so the shop can become visible before the
    // new list below is in place.
    _storyTeller->Characters->HideCurrentCharacter([self = Handle(this)] { self->ShowShop(); });
    Choices = std::make_shared<ObservableList<std::shared_ptr<ActionShopItemBindable>>>();
    for (const ActionShopCommandItem& item : items) {
        Offer(item);
    }
    // This goes out once the offers are listed and does not wait for the character to be hidden.
    _eventBus->DispatchSync(TutorialActionTriggeredEvent("ActionShopShown"));
}

void ActionShopBindable::Offer(const ActionShopCommandItem& item) {
    const ActionShopItemId id(item.ItemId);
    const ActionShopItemData& data = _actionShopService->GetItemData(id);
    if (data.IsVisible()) {
        // The choice can be made long after the script's items are gone, so the closure holds its
        // own copies of the block name and the id.
        const auto choose = [self = Handle(this), block = item.TargetBlock, id] { self->OnChoiceMade(block, id); };
        Choices->Add(
            std::make_shared<ActionShopItemBindable>(data, "", choose, /*isActive=*/true, /*shouldShowPrice=*/true));
    }
}

void ActionShopBindable::OnChoiceMade(std::string_view block, const ActionShopItemId& itemId) {
    // Affordability is tested at the pick, not when the offers are built, so an item that is too
    // expensive is still listed.
    if (!_actionShopService->CanItemBePurchased(itemId)) {
        ChoiceRefused->SetTrigger();
        return;
    }
    IsVisible = false;
    _storyTeller->PlayBlock(block);
    // CommitPurchase reads the item from this property, so it must be set before that call.
    ItemSelectedToPurchase = itemId;
    CommitPurchase(_storyTeller->SimActionId());
}

void ActionShopBindable::CommitPurchase(const SimActionId& simActionId) {
    if (!ItemSelectedToPurchase->HasName()) {
        throw InvalidOperationError("Trying to commit a purchase when there isn't a item selected");
    }
    auto rewards = _actionShopService->PurchaseItem(simActionId, ItemSelectedToPurchase, _willConsumptionBeSuccessful);
    _eventBus->DispatchSync(
        RewardsGivenEvent{.SourceId = simActionId, .GivenRewards = std::move(rewards), .ChoiceRewards = true});
}

void ActionShopBindable::PlayBranchDependingOnSuccessfulConsumption(std::string_view successBranch,
                                                                    std::string_view failBranch) {
    _storyTeller->PlayBlock(_willConsumptionBeSuccessful ? successBranch : failBranch);
}

} // namespace Duskmere
