/*
 * Puts a story condition in front of the time-based review check, which is asked only once the
 * configured action is completed.
 */
#include "meta/review/GameInAppReview.h"

#include "meta/review/GameAppReviewConfig.h"
#include "story/missions/ICampaignService.h"

namespace Duskmere {

GameInAppReview::GameInAppReview(std::shared_ptr<IAppReview> appReview, Handle<IPersistentStorage> storage,
                                 Handle<IClock> clock, Handle<ICampaignService> campaignService)
    : TimeBasedAppReview(std::move(appReview), std::move(storage), std::move(clock)),
      _campaignService(std::move(campaignService)) {}

AppReviewError GameInAppReview::CanShowInAppReview(Handle<IAppReviewConfig> config) {
    const auto* gameConfig = dynamic_cast<const GameAppReviewConfig*>(&*config);
    if (!gameConfig) {
        throw InvalidCastError("The game's review needs a GameAppReviewConfig");
    }
    // Before the login there is no action id, which counts as not completed. The optional must be
    // tested first, because the second operand dereferences it.
    if (!gameConfig->SimActionId || !_campaignService->IsUniqueActionCompleted(*gameConfig->SimActionId)) {
        return RequiredSimActionNotCompleted;
    }
    return TimeBasedAppReview::CanShowInAppReview(config);
}

} // namespace Duskmere
