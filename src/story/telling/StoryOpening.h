#pragma once

#include <optional>
#include <string>

namespace Platform {
class Node;
}

namespace Duskmere {

/// The asset of the picture of the location that a story's script sets up first, read from the loaded script before
/// it plays, so that the picture can be made while the story's scene loads. Nothing when the opening sets up none.
std::optional<std::string> OpeningPicture(const Platform::Node& script);

} // namespace Duskmere
