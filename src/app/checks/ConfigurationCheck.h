#pragma once

#include <filesystem>

namespace Platform {
class AssetCheck;
}

namespace Duskmere {

/// Holds the content that the local backend serves against the description of the configuration, and reports each
/// fault with its file and line, as the backend would refuse it.
void CheckConfiguration(Platform::AssetCheck& check, const std::filesystem::path& contentFolder);

} // namespace Duskmere
