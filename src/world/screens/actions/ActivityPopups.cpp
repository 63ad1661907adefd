/*
 * Chooses the popup through which an activity is played and wraps its opening in a command. The
 * screen data is built at once, but nothing is shown until the command runs.
 */
#include "world/screens/actions/ActivityPopups.h"

#include "characters/screens/CharacterScreenData.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

std::shared_ptr<ICommand> ActivityPopupCommand(const Handle<const SimActionData>& activity,
                                               const LocationId& locationId,
                                               Handle<IScreensNavigationService> navigation) {
    const auto opening = [&](const char* popupId, ScreenDataPtr screenData) {
        // Captures copies, because the command outlives this call and its reference parameters.
        // Each run pushes the same screen data object.
        return std::make_shared<DelegateCommand>([navigation, popupId, screenData] {
            navigation->PushPopup(popupId, /*onTop=*/true, ScreenEnterAnimationType::None, screenData);
        });
    };
    // Checked before the action type, so a subscription that is also an invitation opens the
    // subscription popup.
    if (activity->Mechanic == GrindingActionMechanic::SUBSCRIPTION) {
        return opening(GlobalStrings::Popups::SubscriptionPopup,
                       std::make_shared<SubscriptionPopupViewModelData>(activity, locationId));
    }
    if (activity->ActionType == SimActionType::INVITE) {
        return opening(GlobalStrings::Popups::InviteContactPopup,
                       std::make_shared<InviteContactPopupScreenModelData>(locationId, activity));
    }
    return nullptr;
}

} // namespace Duskmere
