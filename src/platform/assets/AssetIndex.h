#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace Platform {

struct AssetFile {
    /// What it is loaded by, such as "UI/Kit/Popup".
    std::string Path;
    /// Its place under its asset folder, such as "UI/Kit/Popup.xml".
    std::string Name;
    std::filesystem::path File;

    bool IsXml() const { return Name.ends_with(".xml"); }
    bool IsTheme() const { return Name.ends_with(".theme.xml"); }
};

/// Every file under the asset folders, listed once at start-up. A path is only ever looked up here and never handed to
/// the file system, so no text from outside can reach another file.
class AssetIndex {
public:
    explicit AssetIndex(const std::vector<std::filesystem::path>& folders);

    /// By name.
    const std::map<std::string, AssetFile, std::less<>>& Files() const { return _files; }
    std::span<const AssetFile* const> At(std::string_view path) const;

    static std::string Read(const AssetFile& file);

private:
    std::map<std::string, AssetFile, std::less<>> _files;
    std::map<std::string, std::vector<const AssetFile*>, std::less<>> _byPath;
};

} // namespace Platform
