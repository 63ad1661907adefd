#pragma once

#include "story/telling/commands/StoryCommand.h"
#include "story/telling/shop/ActionShopBindable.h"

namespace Duskmere {

/// Opens the shop and goes on at once. The shop plays the block of the item that is picked.
class ShowActionShopCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<ShowActionShopCommand>& type);

    std::vector<std::string> GetConnectedBlocks() const override;

private:
    void OnEnter() override;

    std::vector<ActionShopCommandItem> _actionShopItems;
};

/// Branches on whether the last purchase brought its extra reward.
class ActionShopSelectConsumptionResultCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<ActionShopSelectConsumptionResultCommand>& type);

    std::vector<std::string> GetConnectedBlocks() const override {
        return {_actionFailedBlock, _actionSuccessfulBlock};
    }

private:
    void OnEnter() override;

    std::string _actionFailedBlock;
    std::string _actionSuccessfulBlock;
};

} // namespace Duskmere
