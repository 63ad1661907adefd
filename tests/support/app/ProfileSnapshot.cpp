/*
 * Boils a profile folder down to a sorted map from relative path to a short description, so that
 * comparing two snapshots compares the folders entry by entry. PrintTo lists the same map when a
 * comparison fails in a test.
 */
#include "support/app/ProfileSnapshot.h"

#include "platform/device/Files.h"

#include <fmt/format.h>

#include <ostream>

namespace Duskmere::Testing {

namespace fs = std::filesystem;

ProfileSnapshot::ProfileSnapshot(const fs::path& profile) {
    // A missing profile gives the same empty snapshot as an empty one.
    if (!fs::exists(profile)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(profile)) {
        const std::string name = entry.path().lexically_relative(profile).string();
        // The prefix also covers what lies inside such a folder, as names are relative paths.
        if (name == "pending_events.txt" || name.ends_with(".log") || name.starts_with("rasters")) {
            continue;
        }
        // Links are tested first, because is_directory follows them and would record a link to a
        // folder as a folder.
        if (entry.is_symlink()) {
            _entries[name] = "a link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            _entries[name] = "a folder";
        } else if (name.ends_with("-shm")) {
            // SQLite's index of its log, which every connection that opens the database may write.
            _entries[name] = "an index";
        } else {
            _entries[name] = fmt::format("{} bytes, {}", fs::file_size(entry.path()),
                                         std::hash<std::string>()(Platform::ReadFile(entry.path())));
        }
    }
}

void PrintTo(const ProfileSnapshot& snapshot, std::ostream* out) {
    for (const auto& [name, what] : snapshot._entries) {
        *out << "\n  " << name << ": " << what;
    }
}

} // namespace Duskmere::Testing
