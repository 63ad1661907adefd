/*
 * Adds a resource id to the icon base that holds amount and background.
 */
#include "characters/inventory/ResourceIconBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

// The base takes the background flag first and the amount between the flags; mixed-up arguments
// would still compile, as `bool` and `int` convert silently.
ResourceIconBindable::ResourceIconBindable(Duskmere::ResourceId resourceId, int amount, bool showAmount,
                                           bool showBackground)
    : RewardIconWithAmountBindableBase(showBackground, amount, showAmount) {
    ResourceId = std::move(resourceId);
}

void ResourceIconBindable::Describe(TypeBuilder<ResourceIconBindable>& type) {
    type.Base<RewardIconWithAmountBindableBase>();
    type.Properties<&ResourceIconBindable::ResourceId>();
}

} // namespace Duskmere
