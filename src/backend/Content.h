#pragma once

#include "platform/json/Json.h"

#include <filesystem>

namespace Duskmere::Backend {

/// What the backend hands to a client at login.
struct Content {
    /// One member for each file `config/<Section>.json`.
    Platform::Json Config;
    /// The saved state of a player who has not saved yet: `new-player.json`.
    Platform::Json NewPlayer;

    /// A file that is missing or malformed is an error that names it.
    static Content Load(const std::filesystem::path& folder);
};

} // namespace Duskmere::Backend
