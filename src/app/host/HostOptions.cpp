#include "app/host/HostOptions.h"

#include "platform/core/Errors.h"

#include <cstdlib>

namespace Duskmere {

namespace {

/// The nearest folder, from the program's own upwards, that holds the assets. Without one it is the program's own, so
/// that the game, once its window is open, names the folder that it lacks.
std::filesystem::path InstallFolder() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    for (auto folder = program.parent_path(); folder != folder.parent_path(); folder = folder.parent_path()) {
        std::error_code unknown;
        if (is_directory(folder / "assets", unknown) && is_directory(folder / "content", unknown)) {
            return folder;
        }
    }
    return program.parent_path();
}

std::optional<std::filesystem::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::filesystem::path(value).is_absolute() ? std::optional<std::filesystem::path>(value)
                                                               : std::nullopt;
}

} // namespace

HostOptions::HostOptions() : Content(InstallFolder() / "content"), AssetFolders{InstallFolder() / "assets"} {}

std::filesystem::path HostOptions::DataFolder() const {
    if (Profile) {
        return absolute(*Profile);
    }
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) {
        return *data / "duskmere";
    }
    if (const auto home = FolderFromEnvironment("HOME")) {
        return *home / ".local/share/duskmere";
    }
    throw Platform::IoError("There is no home folder to keep the game in. Name a folder with --profile.");
}

std::string AppVersion() {
    return DUSKMERE_VERSION;
}

} // namespace Duskmere
