#pragma once

#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Fails one operation of the game on purpose, so that every error path can be tried in turn: the Nth read of a file,
/// load of an asset, reply or database call, once or from then on. Off unless the driver turns it on, and then each
/// seam counts what passes it. A seam asks its own question below, which costs one load of a flag while it is off.
namespace Platform::Faults {

enum class Seam { Files, Assets, Http, Database };

/// Which operation of which seam fails, and how.
struct Plan {
    Seam Where = Seam::Files;
    /// Counted from 1 in each seam. With 0 nothing fails, and the seams are only counted.
    long long Operation = 0;
    /// Whether every operation of the seam fails from then on.
    bool IsLasting = false;
    /// One of the seam's `KindsOf`.
    std::string Kind;
};

/// Reads "SEAM:N" or "SEAM:N+" (from N on), either followed by ":KIND". Throws `ArgumentError` naming what is wrong.
Plan ReadPlan(std::string_view text);

/// The ways in which an operation of the seam can fail; the first is taken when none is named.
const std::vector<std::string>& KindsOf(Seam seam);

/// Turns the injector on, with the counts at zero. `Stop` turns it off.
void Start(const Plan& plan);
void Stop();

/// How many operations each seam has seen since `Start`, by the seam's name.
std::map<std::string, long long> Counts();

enum class FileOperation { Read, Write, Rename, MakeFolder };
enum class HttpFault { None, Refused, Truncated, NoConnection };
enum class DatabaseFault { None, IoError, Full, Busy };

namespace Detail {
inline std::atomic<bool> IsOn = false;
int NextFileFault(FileOperation operation, std::string_view file);
bool NextAssetFault(std::string_view file);
HttpFault NextHttpFault(std::string_view url);
DatabaseFault NextDatabaseFault(std::string_view call);
} // namespace Detail

inline bool IsOn() {
    return Detail::IsOn.load(std::memory_order_relaxed);
}

// One question for each seam. Each counts one operation, and logs the fault it chooses.

/// The `errno` with which the operation on `file` fails, or 0.
inline int FileFault(FileOperation operation, std::string_view file) {
    return IsOn() ? Detail::NextFileFault(operation, file) : 0;
}

/// Whether the loading of an asset from `file` fails as if the file could not be read.
inline bool AssetFault(std::string_view file) {
    return IsOn() && Detail::NextAssetFault(file);
}

/// What becomes of the reply to a request for `url`.
inline HttpFault ReplyFault(std::string_view url) {
    return IsOn() ? Detail::NextHttpFault(url) : HttpFault::None;
}

/// What becomes of a read, write, sync or lock of the database's files; `call` names it.
inline DatabaseFault DatabaseCallFault(std::string_view call) {
    return IsOn() ? Detail::NextDatabaseFault(call) : DatabaseFault::None;
}

} // namespace Platform::Faults
