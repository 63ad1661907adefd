#pragma once

#include "story/telling/shop/ActionShopBindable.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

struct ActionShopPopupViewScreenData final : IScreenData {
    explicit ActionShopPopupViewScreenData(std::shared_ptr<Duskmere::ActionShopBindable> shop)
        : ActionShopBindable(std::move(shop)) {}

    std::shared_ptr<Duskmere::ActionShopBindable> ActionShopBindable;
};

/// The popup that lies over a story from start to end, and shows its shop when the script opens that.
class ActionShopPopupViewModel final : public ViewModelBase {
public:
    Property<std::shared_ptr<ActionShopBindable>> ActionShop{this, "ActionShop"};

    static void Describe(TypeBuilder<ActionShopPopupViewModel>& type);

private:
    void OnStart() override;
};

} // namespace Duskmere
