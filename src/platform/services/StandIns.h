#pragma once

#include "platform/json/Json.h"
#include "platform/services/IAttributionSdk.h"
#include "platform/services/ICrashSdk.h"
#include "platform/services/IStoreReview.h"

#include <filesystem>

namespace Platform {

/// A file to which a stand-in for an outside service appends what it receives, one JSON object a line. Any thread may
/// write. Nothing here is worth stopping the game for, so a failure is only logged.
class Journal {
public:
    /// A file that earlier runs left larger than this is begun anew.
    static constexpr std::uintmax_t SizeLimit = 4 * 1024 * 1024;

    explicit Journal(std::filesystem::path file);

    void Note(const Json& entry) const;

private:
    std::filesystem::path _file;
};

class AttributionStandIn final : public Object, public IAttributionSdk {
public:
    explicit AttributionStandIn(std::filesystem::path file) : _journal(std::move(file)) {}

    /// The developer key is a secret, and is not written down.
    void Initialize(const std::string& developerKey, const std::string& appId,
                    Handle<IConversionReceiver> receiver) override;
    void Start() override;
    void SetCustomerUserId(const std::string& id) override;
    void SendEvent(const std::string& name, const Values* values) override;

private:
    Journal _journal;
};

class CrashStandIn final : public Object, public ICrashSdk {
public:
    explicit CrashStandIn(std::filesystem::path file) : _journal(std::move(file)) {}

    Task<DependencyStatus> CheckDependencies() override;
    void LogBreadcrumb(const std::string& text) override;
    void RecordException(const std::exception_ptr& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

private:
    Journal _journal;
};

/// A store that lets every flow run and never shows its prompt.
class StoreReviewStandIn final : public Object, public IStoreReview {
public:
    explicit StoreReviewStandIn(std::filesystem::path file) : _journal(std::move(file)) {}

    Task<ReviewInfo> RequestReviewInfo() override;
    Task<ErrorCode> LaunchReviewFlow(ReviewInfo info) override;

private:
    Journal _journal;
};

} // namespace Platform
