#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct NarrativeLogEntry {
    std::string Name;
    std::string Text;

    bool operator==(const NarrativeLogEntry&) const = default;
};

struct NarrativeHistory {
    std::vector<NarrativeLogEntry> Entries;
};

/// Keeps the lines that have been said.
class INarrativeLog {
public:
    virtual ~INarrativeLog() = default;

    virtual void AddLine(NarrativeLogEntry entry) = 0;
    virtual void Clear() = 0;
    virtual std::string GetJsonHistory() const = 0;
    /// As rich text; `previousOnly` leaves the last line out.
    virtual std::string GetPrettyHistory(bool previousOnly) const = 0;
    virtual void LoadHistory(const std::optional<std::string>& narrativeData) = 0;
};

} // namespace Platform
