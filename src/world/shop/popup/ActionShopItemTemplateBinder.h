#pragma once

#include "databinding/binders/Binder.h"
#include "ui/loading/IAssetsLoaderService.h"

namespace Duskmere {

/// Keeps the artwork of the bound shop item, and nothing else, under its node.
class ActionShopItemTemplateBinder final : public Binder {
public:
    static void Describe(TypeBuilder<ActionShopItemTemplateBinder>& type);

    void SetItemTemplate(const ActionShopItemId& itemId);

private:
    void CreateBindings() override { Bind(_itemPath, "ItemId"); }

    std::string _itemPath = "ItemId";
    Injected<IAssetsLoaderService> _assetsLoaderService;
};

} // namespace Duskmere
