#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Handle.h"
#include "platform/tasks/Task.h"

namespace Tolvane::Weyrholt::Client {

class IAppReviewConfig {
public:
    virtual ~IAppReviewConfig() = default;

    /// The milliseconds that must pass between two prompts.
    virtual std::int64_t ShowInterval() const = 0;
};

class AppReviewConfig : public Object, public IAppReviewConfig {
public:
    std::int64_t ShowInterval() const override { return _showInterval; }
    void SetShowInterval(std::int64_t milliseconds) { _showInterval = milliseconds; }

private:
    std::int64_t _showInterval = 0;
};

/// Why the review prompt was not, or cannot be, shown. A result equals only its own copies, never another with the same
/// message.
class AppReviewError {
public:
    static const AppReviewError NoError;
    static const AppReviewError TooSoonToShowError;

    explicit AppReviewError(std::string message) : _message(std::make_shared<const std::string>(std::move(message))) {}

    const std::string& Message() const { return *_message; }
    bool operator==(const AppReviewError&) const = default;

private:
    std::shared_ptr<const std::string> _message;
};

inline const AppReviewError AppReviewError::NoError{""};
inline const AppReviewError AppReviewError::TooSoonToShowError{"It is too soon to show the Rate Popup Again"};

/// Asks the player to rate the app. Callers ask `CanShowInAppReview` first.
class IAppReview {
public:
    virtual ~IAppReview() = default;

    virtual Task<AppReviewError> ShowInAppReview(Handle<IAppReviewConfig> config) = 0;
    virtual AppReviewError CanShowInAppReview(Handle<IAppReviewConfig> config) = 0;
};

} // namespace Tolvane::Weyrholt::Client
