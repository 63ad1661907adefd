/*
 * Adds the view models, bindables, binders and animators of the world's screens to a type
 * registry, grouped roughly by screen. Nothing is returned or kept here, so the result lies wholly
 * in the registry passed in. A new type needs its declaration included above and a place in one of
 * the `Add` lists.
 */
#include "world/screens/WorldScreenTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "world/screens/actions/ActivityMessagePopups.h"
#include "world/screens/map/LocationPopups.h"
#include "world/screens/map/MapViewModels.h"
#include "world/screens/map/MapZoomAnimator.h"
#include "world/screens/map/MissionsListBindable.h"
#include "world/screens/possible/PossibleActionsPopups.h"
#include "world/screens/restrictions/RestrictionBinders.h"
#include "world/screens/restrictions/RestrictionItems.h"
#include "world/screens/subscriptions/RodaAndChillIconViewModel.h"
#include "world/screens/subscriptions/SubscriptionPopups.h"

namespace Duskmere {

void RegisterWorldScreenTypes(TypeRegistry& types) {
    types.Add<CityMapViewModel, BoroughAreaViewModel, MapButtonViewModel, MissionsListBindable>();
    types.Add<BoroughDataBindable, AreaDataBindable, LocationDataBindable>();
    types.Add<MapZoomAnimator, TriggerZoomToBoroughOnClick, ZoomToAreaAnimationBinder>();
    // `SimActionCardBindable` has no include of its own here; its declaration comes in through one
    // of the headers above.
    types.Add<InsideLocationPopupViewModel, InsideLockedLocationPopupViewModel, SimActionCardBindable>();
    // `EndOfContentPopupViewModel` declares no properties and no `Describe` of its own.
    types.Add<WrongTimeSlotPopupViewModel, NotEnoughEnergyPopupViewModel, EndOfContentPopupViewModel,
              UnlockGrindingActionPopupViewModel>();
    types.Add<RestrictionDescriptionBinder, RestrictionRichTextSpriteBinder, StatRestrictionBindableObject,
              LevelUpItemRestrictionBindableObject, ShardsRestrictionBindableObject>();
    types.Add<PossibleActionsPopupViewModel, PossibleStatActionsPopupViewModel>();
    types.Add<SubscriptionPopupViewModel, SubscriptionExpirationPopupViewModel, RodaAndChillIconViewModel>();
}

} // namespace Duskmere
