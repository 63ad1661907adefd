/*
 * Decides for each operation that passes a seam whether it fails, following one plan shared by the
 * whole process. A plan is read from text and then started, which resets the counters and raises
 * the flag that the inline questions in the header test. Each question then reaches `Next`, which
 * counts the operation and returns the chosen kind as text. The functions in `Detail` translate
 * that text into the error code or enum value their callers expect.
 */
#include "platform/core/Faults.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace Platform::Faults {
namespace {

// Indexed by `Seam`, so the order must match the enum; the rows in `KindsOf` depend on the same
// order.
constexpr std::array<std::string_view, 4> SeamNames{"files", "assets", "http", "database"};

Plan ThePlan;
std::array<std::atomic<long long>, SeamNames.size()> Operations;

std::string_view NameOf(Seam seam) {
    return SeamNames.at(static_cast<size_t>(seam));
}

Seam SeamNamed(std::string_view name) {
    const auto found = std::ranges::find(SeamNames, name);
    if (found == SeamNames.end()) {
        throw ArgumentError(
            fmt::format("'{}' is no seam that can fail: it is one of {}", name, fmt::join(SeamNames, ", ")));
    }
    return static_cast<Seam>(found - SeamNames.begin());
}

/// The kind of fault chosen for this operation of the seam, or empty when it passes.
std::string_view Next(Seam seam, std::string_view what) {
    // Counts before comparing, so the first operation is number 1 and the count rises even when
    // nothing fails.
    const long long number = ++Operations.at(static_cast<size_t>(seam));
    // With operation 3, only the third fails; if the plan is lasting, the third and all later ones
    // do.
    const bool fails = seam == ThePlan.Where && ThePlan.Operation > 0 &&
                       (ThePlan.IsLasting ? number >= ThePlan.Operation : number == ThePlan.Operation);
    if (!fails) {
        return {};
    }
    Log::Warning(fmt::format("A fault is injected: {} operation {} ({}) fails with {}", NameOf(seam), number, what,
                             ThePlan.Kind));
    // The view points into the plan's own string, so it holds only until the plan is replaced.
    return ThePlan.Kind;
}

} // namespace

const std::vector<std::string>& KindsOf(Seam seam) {
    static const std::array<std::vector<std::string>, SeamNames.size()> kinds{{
        {"io", "full"},
        {"unreadable"},
        {"refused", "truncated", "offline"},
        {"io", "full", "busy"},
    }};
    return kinds.at(static_cast<size_t>(seam));
}

Plan ReadPlan(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3) {
        throw ArgumentError(fmt::format("'{}' is no fault: give SEAM:N, SEAM:N+ or either with :KIND", text));
    }
    Plan plan{.Where = SeamNamed(parts[0])};
    std::string_view number = parts[1];
    // The '+' is noted and then cut off, so that only the number is left to parse: "files:3+:full"
    // gives operation 3, lasting, of kind "full".
    plan.IsLasting = number.ends_with('+');
    number.remove_suffix(plan.IsLasting ? 1 : 0);
    const auto operation = TryParse<std::int64_t>(number);
    if (!operation || *operation < 0) {
        throw ArgumentError(fmt::format("'{}' is no number of an operation", parts[1]));
    }
    plan.Operation = *operation;
    const std::vector<std::string>& kinds = KindsOf(plan.Where);
    // Without a third part the seam's first kind is taken, so "http:2" means "refused".
    plan.Kind = parts.size() == 3 ? parts[2] : kinds.front();
    if (std::ranges::find(kinds, plan.Kind) == kinds.end()) {
        throw ArgumentError(
            fmt::format("'{}' is no way for {} to fail: it is one of {}", plan.Kind, parts[0], fmt::join(kinds, ", ")));
    }
    return plan;
}

void Start(const Plan& plan) {
    ThePlan = plan;
    // Starting from zero makes the plan's number count from this call and not from an earlier run.
    for (auto& count : Operations) {
        count = 0;
    }
    Detail::IsOn = true;
}

// Leaves the plan and the counters as they are, so the counts can still be read afterwards.
void Stop() {
    Detail::IsOn = false;
}

std::map<std::string, long long> Counts() {
    std::map<std::string, long long> counts;
    for (size_t seam = 0; seam < SeamNames.size(); ++seam) {
        counts[std::string(SeamNames.at(seam))] = Operations.at(seam);
    }
    return counts;
}

namespace Detail {

int NextFileFault(FileOperation operation, std::string_view file) {
    constexpr std::array<std::string_view, 4> operations{"read", "write", "rename", "folder creation"};
    const std::string what = fmt::format("{} of {}", operations.at(static_cast<size_t>(operation)), file);
    const std::string_view kind = Next(Seam::Files, what);
    if (kind.empty()) {
        return 0;
    }
    // A read takes no space on the disk, so "full" becomes a plain I/O error there.
    return kind == "full" && operation != FileOperation::Read ? ENOSPC : EIO;
}

bool NextAssetFault(std::string_view file) {
    return !Next(Seam::Assets, fmt::format("load of {}", file)).empty();
}

HttpFault NextHttpFault(std::string_view url) {
    const std::string_view kind = Next(Seam::Http, fmt::format("reply from {}", url));
    if (kind.empty()) {
        return HttpFault::None;
    }
    // The last branch stands for "offline". A kind added to the seam's list would land there too
    // unless it gets a branch of its own.
    return kind == "refused"     ? HttpFault::Refused
           : kind == "truncated" ? HttpFault::Truncated
                                 : HttpFault::NoConnection;
}

DatabaseFault NextDatabaseFault(std::string_view call) {
    const std::string_view kind = Next(Seam::Database, call);
    if (kind.empty()) {
        return DatabaseFault::None;
    }
    return kind == "io" ? DatabaseFault::IoError : kind == "full" ? DatabaseFault::Full : DatabaseFault::Busy;
}

} // namespace Detail
} // namespace Platform::Faults
