/*
 * Connects story blocks with the action shop in the view model. One command gives the shop its
 * items and the other has it choose between two blocks by the outcome of a purchase. Neither
 * waits: both continue their block as soon as the shop call returns.
 */
#include "story/telling/commands/ShopCommands.h"

namespace Duskmere {

void ShowActionShopCommand::Describe(TypeBuilder<ShowActionShopCommand>& type) {
    type.Base<StoryCommand>();
    Present(type, "ShowActionShop", {"Shop", "Show Action Shop", "Displays an action shop", Rgb(184, 255, 110)});
    type.Content<&ShowActionShopCommand::_actionShopItems>();
}

std::vector<std::string> ShowActionShopCommand::GetConnectedBlocks() const {
    std::vector<std::string> blocks;
    for (const ActionShopCommandItem& item : _actionShopItems) {
        // An item may have no target block. Targets "A", "" and "B" give only "A" and "B", so no
        // empty name is reported as a connection.
        if (!item.TargetBlock.empty()) {
            blocks.push_back(item.TargetBlock);
        }
    }
    return blocks;
}

void ShowActionShopCommand::OnEnter() {
    ViewModel().ActionShop->ProcessActionShopChoices(_actionShopItems);
    Continue();
}

void ActionShopSelectConsumptionResultCommand::Describe(TypeBuilder<ActionShopSelectConsumptionResultCommand>& type) {
    using Self = ActionShopSelectConsumptionResultCommand;
    type.Base<StoryCommand>();
    Present(
        type, "ActionShopSelectConsumptionResult",
        {"Action Shop", "Select Consumption Result", "Selects if the choice was successful or not", Rgb(130, 255, 10)});
    type.Fields<&Self::_actionFailedBlock, &Self::_actionSuccessfulBlock>();
}

void ActionShopSelectConsumptionResultCommand::OnEnter() {
    // The successful block goes first here, though the failed one comes first in the fields. Both
    // are strings, so the compiler would not notice a swap.
    ViewModel().ActionShop->PlayBranchDependingOnSuccessfulConsumption(_actionSuccessfulBlock, _actionFailedBlock);
    Continue();
}

} // namespace Duskmere
