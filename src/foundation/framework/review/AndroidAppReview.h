#pragma once

#include "foundation/framework/review/IAppReview.h"
#include "platform/services/IStoreReview.h"

namespace Tolvane::Weyrholt::Client {

/// Runs the store's own review flow.
class AndroidAppReview final : public Object, public IAppReview {
public:
    explicit AndroidAppReview(Handle<IStoreReview> store) : _store(std::move(store)) {}

    Task<AppReviewError> ShowInAppReview(Handle<IAppReviewConfig> config) override;
    AppReviewError CanShowInAppReview(Handle<IAppReviewConfig>) override { return AppReviewError::NoError; }

private:
    Handle<IStoreReview> _store;
};

} // namespace Tolvane::Weyrholt::Client
