#pragma once

#include "foundation/framework/review/TimeBasedAppReview.h"

namespace Duskmere {

class ICampaignService;

/// Holds the review prompt back until the player has come far enough in the main story.
class GameInAppReview final : public TimeBasedAppReview {
public:
    static inline const AppReviewError RequiredSimActionNotCompleted{"The required SimAction is not yet completed"};

    GameInAppReview(std::shared_ptr<IAppReview> appReview, Handle<IPersistentStorage> storage, Handle<IClock> clock,
                    Handle<ICampaignService> campaignService);

    /// Throws `InvalidCastError` unless the configuration is a `GameAppReviewConfig`.
    AppReviewError CanShowInAppReview(Handle<IAppReviewConfig> config) override;

private:
    Handle<ICampaignService> _campaignService;
};

} // namespace Duskmere
