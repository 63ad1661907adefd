/*
 * Sets the starting values that reward icons share and describes them for binding, with the amount
 * layered over the background flag.
 */
#include "characters/rewards/RewardIconBindableBase.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

RewardIconBindableBase::RewardIconBindableBase(bool showBackground) {
    // Assigned in the body, because the header's initializer already ties the property to its
    // owner and name.
    ShowBackground = showBackground;
}

void RewardIconBindableBase::Describe(TypeBuilder<RewardIconBindableBase>& type) {
    type.Base<BindableObject>();
    type.Properties<&RewardIconBindableBase::ShowBackground>();
}

RewardIconWithAmountBindableBase::RewardIconWithAmountBindableBase(bool showBackground, int amount, bool showAmount)
    : RewardIconBindableBase(showBackground) {
    Amount = amount;
    ShowAmount = showAmount;
}

void RewardIconWithAmountBindableBase::Describe(TypeBuilder<RewardIconWithAmountBindableBase>& type) {
    using Self = RewardIconWithAmountBindableBase;
    // Links to the base's description, so `ShowBackground` is not repeated here.
    type.Base<RewardIconBindableBase>();
    type.Properties<&Self::Amount, &Self::ShowAmount>();
}

} // namespace Duskmere
