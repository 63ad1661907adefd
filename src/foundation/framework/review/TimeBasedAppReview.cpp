#include "foundation/framework/review/TimeBasedAppReview.h"

#include "foundation/framework/utils/TimeUtils.h"

namespace Tolvane::Weyrholt::Client {

Task<AppReviewError> TimeBasedAppReview::ShowInAppReview(Handle<IAppReviewConfig> config) {
    if (const AppReviewError refusal = _appReview->CanShowInAppReview(config); refusal != AppReviewError::NoError) {
        co_return refusal;
    }
    const AppReviewError result = co_await _appReview->ShowInAppReview(config);
    if (result == AppReviewError::NoError) {
        _storage->SetObject(LastRequestKey, TimeUtils::ToTimestamp(_clock->UtcNow()));
    }
    co_return result;
}

AppReviewError TimeBasedAppReview::CanShowInAppReview(Handle<IAppReviewConfig> config) {
    if (const AppReviewError refusal = _appReview->CanShowInAppReview(config); refusal != AppReviewError::NoError) {
        return refusal;
    }
    const auto lastRequest = _storage->GetObject<std::int64_t>(LastRequestKey, 0);
    const bool isTooSoon =
        lastRequest != 0 && TimeUtils::ToTimestamp(_clock->UtcNow()) - lastRequest < config->ShowInterval();
    return isTooSoon ? AppReviewError::TooSoonToShowError : AppReviewError::NoError;
}

} // namespace Tolvane::Weyrholt::Client
