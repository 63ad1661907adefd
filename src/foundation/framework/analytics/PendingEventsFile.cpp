#include "foundation/framework/analytics/PendingEventsFile.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

#include <fmt/format.h>

namespace Tolvane::Weyrholt::Client {

PendingEventsFile::PendingEventsFile(std::filesystem::path file)
    : _file(std::move(file)), _writer([this](const std::stop_token& stop) { WriteChanges(stop); }) {}

std::vector<std::string> PendingEventsFile::Restore() const {
    std::vector<std::string> lines = Split(ReadFileIfPresent(_file).value_or(""), '\n');
    std::erase(lines, "");
    const auto skipped = std::erase_if(lines, [](const std::string& line) {
        // Reading a line of many megabytes as JSON would take far more memory than the line.
        const auto payload = line.size() <= MostPayloadBytes ? TryParseJson(line) : std::nullopt;
        return !payload || !payload->is_object();
    });
    if (skipped > 0) {
        Log::Warning(fmt::format("Lines of {} that were no payload are dropped: {}", _file.string(), skipped));
    }
    return lines;
}

void PendingEventsFile::Keep(const std::deque<EventRequest>& requests) {
    const std::scoped_lock lock(_mutex);
    for (const EventRequest& request : requests) {
        if (_payloads.try_emplace(request.Number, request.JsonData).second) {
            MarkChanged();
        }
    }
}

void PendingEventsFile::Remove(const EventRequest& delivered) {
    const std::scoped_lock lock(_mutex);
    _payloads.erase(delivered.Number);
    MarkChanged();
}

std::size_t PendingEventsFile::Count() const {
    const std::scoped_lock lock(_mutex);
    return _payloads.size();
}

void PendingEventsFile::MarkChanged() {
    _isDirty = true;
    _changed.notify_one();
}

void PendingEventsFile::WriteChanges(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return _isDirty; })) {
        _isDirty = false;
        const std::string text = Text();
        lock.unlock();
        try {
            WriteFileAtomically(_file, text);
        } catch (const IoError&) {
            // The payloads are still queued, and the next change writes the file again.
        }
        lock.lock();
    }
}

std::string PendingEventsFile::Text() const {
    std::string text;
    for (const auto& [number, payload] : _payloads) {
        text.append(payload).push_back('\n');
    }
    return text;
}

} // namespace Tolvane::Weyrholt::Client
