/*
 * Adds the reward screen, popups, icon models and binders to the type registry in one call.
 */
#include "characters/rewards/RewardTypes.h"

#include "characters/clothes/views/ClothesItemBindables.h"
#include "characters/icons/CharacterIconBindable.h"
#include "characters/icons/ShardRewardCounterBinder.h"
#include "characters/icons/ShardsDescriptionPopupViewModel.h"
#include "characters/levelup/views/LevelUpItemDescriptionPopupViewModel.h"
#include "characters/rewards/screens/FullRewardListViewModel.h"
#include "characters/rewards/views/MainRewardIconBindable.h"
#include "characters/rewards/views/RewardIconBinder.h"
#include "characters/stats/views/StatBindables.h"

namespace Duskmere {

void RegisterRewardTypes(TypeRegistry& types) {
    types.Add<FullRewardListViewModel, ShardsDescriptionPopupViewModel, LevelUpItemDescriptionPopupViewModel>();
    // The shared bases, such as `RewardIconBindableBase`, are not listed; derived types name them
    // in their own `Describe`.
    types.Add<RewardBindable, RewardGroupBindable, MainRewardIconBindable>();
    types.Add<CharacterIconBindable, CharacterLevelUpItemIconBindable, ClothesIconBindable, StatIconBindable>();
    // Binders go into the same registry as the models above.
    types.Add<RewardIconBinder, ShardRewardCounterBinder>();
}

} // namespace Duskmere
