#pragma once

#include "platform/core/Rect.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Duskmere {

/// How this run of the game is set up.
struct HostOptions {
    /// The player's folder under the XDG data folder, and the assets and content that lie with the program.
    HostOptions();

    /// Where the device's files and the local backend's are kept.
    std::filesystem::path DataFolder() const;

    /// Absent for the player's own, which alone may use the desktop's keyring.
    std::optional<std::filesystem::path> Profile;
    /// HOST:PORT; absent for a backend inside the program.
    std::optional<std::string> Backend;
    /// Empty to trust the system's certificates.
    std::filesystem::path CaFile;
    std::filesystem::path Content;
    std::optional<glm::ivec2> Size;
    /// What a phone's notch or rounded corners would hide at the top and the bottom of the screen, in pixels, so that
    /// a desktop can show where the game keeps clear of them.
    Platform::Insets Cutout;
    std::vector<std::filesystem::path> AssetFolders;
    std::string FirstScene = "Boot";
};

/// This build's version.
std::string AppVersion();

} // namespace Duskmere
