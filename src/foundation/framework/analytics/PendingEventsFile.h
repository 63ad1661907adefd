#pragma once

#include "foundation/Namespaces.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <thread>
#include <vector>

namespace Tolvane::Weyrholt::Client {

/// One analytics payload. The numbers grow in the order of sending.
struct EventRequest {
    std::uint64_t Number = 0;
    std::string JsonData;
};

/// Mirrors the payloads that are not yet delivered into a file, one a line, so that a later run can send them. The file
/// is written in the background, and is up to date by the time this is destroyed. Any thread may use it.
class PendingEventsFile {
public:
    /// A payload takes a few hundred bytes, and the backend takes none of more than a few megabytes.
    static constexpr std::size_t MostPayloadBytes = 1 << 20;

    explicit PendingEventsFile(std::filesystem::path file);

    /// The payloads of an earlier run. Lines that are no JSON object, or too long to be one, are skipped.
    std::vector<std::string> Restore() const;

    /// Adds those that it does not hold yet.
    void Keep(const std::deque<EventRequest>& requests);
    void Remove(const EventRequest& delivered);
    std::size_t Count() const;

private:
    struct Lines {
        std::vector<std::string> Short;
        /// How many were too long to be payloads.
        std::size_t TooLong = 0;
    };
    static constexpr std::size_t ReadBytes = 1 << 16;

    static Lines ReadLines(std::istream& in);
    void MarkChanged();
    void WriteChanges(const std::stop_token& stop);
    std::string Text() const;

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<std::uint64_t, std::string> _payloads;
    bool _isDirty = false;
    /// Whether the last write failed, which is logged once until one succeeds again. The writer's alone.
    bool _isFailingToWrite = false;
    std::jthread _writer;
};

} // namespace Tolvane::Weyrholt::Client
