#pragma once

#include "platform/json/TableRules.h"

#include <filesystem>

namespace Duskmere::Backend {

/// What the backend hands to a client at login.
struct Content {
    /// One member for each file `config/<Section>.json`.
    Platform::Json Config;
    /// The saved state of a player who has not saved yet: `new-player.json`.
    Platform::Json NewPlayer;
    /// Where the files lie, and on which line each row of a section begins.
    Platform::TableRules::Places Places;

    /// Throws `ContentFaultsError`, naming every file that is missing or malformed.
    static Content Load(const std::filesystem::path& folder);

    /// Every fault of the content against its description, in the order of the description.
    std::vector<Platform::TableFault> Check(const Platform::TableRules& rules) const;
};

} // namespace Duskmere::Backend
