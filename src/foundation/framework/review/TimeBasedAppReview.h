#pragma once

#include "foundation/framework/review/IAppReview.h"
#include "foundation/framework/storage/IPersistentStorage.h"
#include "platform/core/Clock.h"

namespace Tolvane::Weyrholt::Client {

/// Lets another review be shown at most once an interval, and remembers the last time on the device.
class TimeBasedAppReview : public Object, public IAppReview {
public:
    static constexpr char LastRequestKey[] = "LastReviewRequestTimestamp";

    TimeBasedAppReview(std::shared_ptr<IAppReview> appReview, Handle<IPersistentStorage> storage, Handle<IClock> clock)
        : _appReview(std::move(appReview)), _storage(std::move(storage)), _clock(std::move(clock)) {}

    Task<AppReviewError> ShowInAppReview(Handle<IAppReviewConfig> config) override;
    AppReviewError CanShowInAppReview(Handle<IAppReviewConfig> config) override;

private:
    std::shared_ptr<IAppReview> _appReview;
    Handle<IPersistentStorage> _storage;
    Handle<IClock> _clock;
};

} // namespace Tolvane::Weyrholt::Client
