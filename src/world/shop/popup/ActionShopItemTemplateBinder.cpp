/*
 * Swaps the artwork under a node whenever the bound item id is set, clearing the old children
 * before the new artwork is requested; an id without a name leaves the node empty.
 */
#include "world/shop/popup/ActionShopItemTemplateBinder.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void ActionShopItemTemplateBinder::Describe(TypeBuilder<ActionShopItemTemplateBinder>& type) {
    using Self = ActionShopItemTemplateBinder;
    type.Base<Binder>();
    type.Fields<&Self::_itemPath>();
    type.Property<&Self::SetItemTemplate>("ItemId");
    type.Inject<&Self::_assetsLoaderService>();
}

void ActionShopItemTemplateBinder::SetItemTemplate(const ActionShopItemId& itemId) {
    GetNode().DestroyChildren();
    if (itemId.HasName()) {
        _assetsLoaderService->GetActionShopItem(itemId, &GetNode());
    }
}

} // namespace Duskmere
