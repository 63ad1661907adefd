#pragma once

#include "databinding/Bindables.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// The base of the models behind the icons of each kind of reward.
class RewardIconBindableBase : public BindableObject {
public:
    Property<bool> ShowBackground{this, "ShowBackground"};

    explicit RewardIconBindableBase(bool showBackground);

    static void Describe(TypeBuilder<RewardIconBindableBase>& type);
};

/// The base of the reward icons that can show how many.
class RewardIconWithAmountBindableBase : public RewardIconBindableBase {
public:
    Property<int> Amount{this, "Amount"};
    Property<bool> ShowAmount{this, "ShowAmount"};

    RewardIconWithAmountBindableBase(bool showBackground, int amount, bool showAmount);

    static void Describe(TypeBuilder<RewardIconWithAmountBindableBase>& type);
};

} // namespace Duskmere
