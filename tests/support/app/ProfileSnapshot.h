#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Duskmere::Testing {

/// What a profile holds of the player's: each file with its bytes, each folder and each link, so that two can be
/// compared. What the game keeps for others (the analytics not yet sent, the outside services' logs) and the pictures
/// that it keeps for speed are left out.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const std::filesystem::path& profile);

    bool operator==(const ProfileSnapshot&) const = default;
    friend void PrintTo(const ProfileSnapshot& snapshot, std::ostream* out);

private:
    std::map<std::string, std::string> _entries;
};

} // namespace Duskmere::Testing
