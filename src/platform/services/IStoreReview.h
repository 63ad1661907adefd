#pragma once

#include "platform/tasks/Task.h"

namespace Platform {

/// The app store's prompt to rate the app.
class IStoreReview {
public:
    /// The name of the store's error code; absent on success.
    using ErrorCode = std::optional<std::string>;

    struct ReviewInfo {
        ErrorCode Failure;
        std::string Ticket;
    };

    virtual ~IStoreReview() = default;

    virtual Task<ReviewInfo> RequestReviewInfo() = 0;
    /// Success means that the flow ran; the store decides whether the player saw anything.
    virtual Task<ErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

} // namespace Platform
