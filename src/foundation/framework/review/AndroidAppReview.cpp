#include "foundation/framework/review/AndroidAppReview.h"

namespace Tolvane::Weyrholt::Client {

Task<AppReviewError> AndroidAppReview::ShowInAppReview(Handle<IAppReviewConfig>) {
    const IStoreReview::ReviewInfo info = co_await _store->RequestReviewInfo();
    if (info.Failure) {
        co_return AppReviewError(*info.Failure);
    }
    const IStoreReview::ErrorCode failure = co_await _store->LaunchReviewFlow(info);
    co_return failure ? AppReviewError(*failure) : AppReviewError::NoError;
}

} // namespace Tolvane::Weyrholt::Client
