/*
 * Lists the files below the asset folders and finds them by a path without extension. The
 * constructor scans everything once; At answers from the result, and Read opens a file only when
 * asked.
 */
#include "platform/assets/AssetIndex.h"

#include "platform/assets/Asset.h"

#include <fstream>
#include <sstream>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Strips ".xml" and then one more extension: "ui/dark.theme.xml" becomes "ui/dark", and "icon.png"
// becomes "icon".
std::string PathOf(fs::path name) {
    if (name.extension() == ".xml") {
        name.replace_extension();
    }
    return name.replace_extension().generic_string();
}

} // namespace

AssetIndex::AssetIndex(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) {
            throw AssetError("The asset folder " + folder.string() + " does not exist");
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // A folder in a theme's place is indexed too, so that reading the themes names it: nothing else would.
            if (entry.is_regular_file() || (entry.is_directory() && entry.path().string().ends_with(".theme.xml"))) {
                const fs::path name = entry.path().lexically_relative(folder);
                // The same relative name in a later folder replaces the earlier file.
                _files[name.generic_string()] = {PathOf(name), name.generic_string(), entry.path()};
            }
        }
    }
    // Runs once _files is complete, as the lists point to its entries. Files that differ only in
    // extension share a path.
    for (const auto& [name, file] : _files) {
        _byPath[file.Path].push_back(&file);
    }
}

std::span<const AssetFile* const> AssetIndex::At(std::string_view path) const {
    const auto found = _byPath.find(path);
    return found == _byPath.end() ? std::span<const AssetFile* const>() : found->second;
}

std::string AssetIndex::Read(const AssetFile& file) {
    const std::ifstream stream(file.File, std::ios::binary);
    // Tested before the stream, since on some platforms opening a folder does not fail.
    if (fs::is_directory(file.File)) {
        throw AssetError(file.Name + ": a folder is in the file's place");
    }
    if (!stream) {
        throw AssetError(file.Name + ": the file cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

} // namespace Platform
