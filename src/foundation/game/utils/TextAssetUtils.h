#pragma once

#include "foundation/Namespaces.h"
#include "platform/assets/AssetLibrary.h"

namespace Duskmere {

namespace TextAssetUtils {

/// The text of a data file among the assets; the path includes its extension.
inline std::string GetText(const AssetLibrary& assets, const std::string& path) {
    if (const auto text = assets.ReadText(path)) {
        return *text;
    }
    throw IoError("File at path " + path + " was not found");
}

} // namespace TextAssetUtils

} // namespace Duskmere
