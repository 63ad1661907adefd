/*
 * Holds the undelivered payloads in a map sorted by number, and has a background thread copy that
 * map to disk. `Keep` and `Remove` change the map under the mutex and raise the dirty flag, which
 * wakes the writer. `Restore` only reads the file and leaves the map alone, so it has to come
 * before the first `Keep`: the write that follows replaces the whole file with what the map holds.
 */
#include "foundation/framework/analytics/PendingEventsFile.h"

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

#include <fmt/format.h>

#include <fstream>

namespace Tolvane::Weyrholt::Client {

// The thread is the last member, so it starts once the others exist, and is stopped and joined
// before they go.
PendingEventsFile::PendingEventsFile(std::filesystem::path file)
    : _file(std::move(file)), _writer([this](const std::stop_token& stop) { WriteChanges(stop); }) {}

std::vector<std::string> PendingEventsFile::Restore() const {
    std::ifstream in(_file, std::ios::binary);
    // A file that does not exist is no failure: it reads as having no lines.
    if (!in && std::filesystem::exists(_file)) {
        throw IoError(fmt::format("Could not open {}", _file.string()));
    }
    Lines lines = ReadLines(in);
    std::size_t skipped = lines.TooLong;
    std::vector<std::string> payloads;
    for (std::string& line : lines.Short) {
        if (line.empty()) {
            continue;
        }
        if (const auto payload = TryParseJson(line); payload && payload->is_object()) {
            payloads.push_back(std::move(line));
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        Log::Warning(fmt::format("Lines of {} that were no payload are dropped: {}", _file.string(), skipped));
    }
    return payloads;
}

// `line` carries an unfinished line from one chunk to the next: the chunk "a\nb" ends the line "a"
// and leaves "b" for the next chunk to continue.
PendingEventsFile::Lines PendingEventsFile::ReadLines(std::istream& in) {
    Lines lines;
    std::string line;
    bool isTooLong = false;
    const auto endLine = [&] {
        if (isTooLong) {
            ++lines.TooLong;
        } else {
            lines.Short.push_back(std::move(line));
        }
        line.clear();
        isTooLong = false;
    };
    std::vector<char> buffer(ReadBytes);
    // The last read usually comes up short and fails, but `gcount` still tells how many bytes it
    // got.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        std::string_view chunk(buffer.data(), static_cast<std::size_t>(in.gcount()));
        for (std::size_t end = chunk.find('\n');; end = chunk.find('\n')) {
            if (!isTooLong) {
                line.append(chunk.substr(0, end));
                // Passed over without being held, let alone read as JSON, which would take far more memory.
                isTooLong = line.size() > MostPayloadBytes;
            }
            // A line of 1,048,576 bytes is kept; one byte more and the rest is passed over up to
            // the next line break.
            if (isTooLong) {
                line = std::string();
            }
            if (end == std::string_view::npos) {
                break;
            }
            endLine();
            chunk.remove_prefix(end + 1);
        }
    }
    // The last line counts even without a line break after it.
    if (isTooLong || !line.empty()) {
        endLine();
    }
    return lines;
}

void PendingEventsFile::Keep(const std::deque<EventRequest>& requests) {
    const std::scoped_lock lock(_mutex);
    for (const EventRequest& request : requests) {
        // A number already held is left as it is, so a queue with nothing new causes no write.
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
    // The wait returns the flag even when a stop is requested, so a change still open at that
    // moment is written before the loop ends.
    while (_changed.wait(lock, stop, [this] { return _isDirty; })) {
        // Lowered before the text is taken and the lock released: a change made during the write
        // raises it again and gets a write of its own.
        _isDirty = false;
        const std::string text = Text();
        lock.unlock();
        try {
            WriteFileAtomically(_file, text);
            _isFailingToWrite = false;
        } catch (const IoError& failure) {
            // The payloads are still queued, and the next change writes the file again.
            if (!std::exchange(_isFailingToWrite, true)) {
                Log::Warning(
                    fmt::format("The events waiting to be sent are kept only until the game ends: {}", failure.what()));
            }
        }
        lock.lock();
    }
}

std::string PendingEventsFile::Text() const {
    std::string text;
    // One payload a line works because compact JSON has no raw line breaks.
    for (const auto& [number, payload] : _payloads) {
        text.append(payload).push_back('\n');
    }
    return text;
}

} // namespace Tolvane::Weyrholt::Client
