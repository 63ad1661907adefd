#pragma once

#include "characters/rewards/RewardIconBindableBase.h"
#include "foundation/game/ids/ItemIds.h"

namespace Duskmere {

/// The icon of a currency or of energy.
class ResourceIconBindable final : public RewardIconWithAmountBindableBase {
public:
    Property<Duskmere::ResourceId> ResourceId{this, "ResourceId"};

    ResourceIconBindable(Duskmere::ResourceId resourceId, int amount, bool showAmount, bool showBackground);

    static void Describe(TypeBuilder<ResourceIconBindable>& type);
};

} // namespace Duskmere
