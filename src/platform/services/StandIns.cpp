#include "platform/services/StandIns.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Files.h"
#include "platform/json/JsonConvert.h"
#include "platform/services/FailureText.h"

namespace Platform {

Journal::Journal(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code missing;
    // For a missing file `file_size` returns the largest value and sets the code, so the size test
    // passes and only `!missing` stops the removal. A file of exactly 4194304 bytes is kept.
    if (file_size(_file, missing) > SizeLimit && !missing) {
        std::filesystem::remove(_file, missing);
    }
}

void Journal::Note(const Json& entry) const {
    // The text is built inside the lambda, so a failure of `WriteJson` is logged too.
    LogFailures([&] { AppendToFile(_file, WriteJson(entry) + '\n'); });
}

void AttributionStandIn::Initialize(const std::string&, const std::string& appId, Handle<IConversionReceiver>) {
    _journal.Note({{"initialize", appId}});
}

void AttributionStandIn::Start() {
    _journal.Note({{"start", true}});
}

void AttributionStandIn::SetCustomerUserId(const std::string& id) {
    _journal.Note({{"customerUserId", id}});
}

void AttributionStandIn::SendEvent(const std::string& name, const Values* values) {
    _journal.Note({{"event", name}, {"values", values ? ToJson(*values) : Json()}});
}

Task<DependencyStatus> CrashStandIn::CheckDependencies() {
    co_return DependencyStatus::Available;
}

void CrashStandIn::LogBreadcrumb(const std::string& text) {
    _journal.Note({{"breadcrumb", text}});
}

void CrashStandIn::RecordException(const std::exception_ptr& exception) {
    _journal.Note({{"exception", FullTextOf(exception)}});
}

void CrashStandIn::SetCustomKey(const std::string& key, const std::string& value) {
    _journal.Note({{"key", key}, {"value", value}});
}

Task<IStoreReview::ReviewInfo> StoreReviewStandIn::RequestReviewInfo() {
    co_return ReviewInfo{.Ticket = NewGuid()};
}

Task<IStoreReview::ErrorCode> StoreReviewStandIn::LaunchReviewFlow(ReviewInfo info) {
    _journal.Note({{"reviewFlow", info.Ticket}});
    co_return std::nullopt;
}

} // namespace Platform
