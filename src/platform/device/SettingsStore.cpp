/*
 * Loads the file into `_settings` at construction, answers lookups from memory, and sends every
 * change through `Replace`, which writes the whole file anew. Once `_isUnreadable` is set, changes
 * stay in memory and the file is not touched.
 */
#include "platform/device/SettingsStore.h"

#include "platform/core/Log.h"
#include "platform/device/Files.h"

#include <fmt/format.h>

namespace Platform {

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    std::optional<std::string> text;
    try {
        text = ReadFileIfPresent(_file);
    } catch (const IoError& error) {
        _isUnreadable = true;
        Log::Error(
            fmt::format("The settings cannot be read, so they will last only until the game ends: {}", error.what()));
        return;
    }
    // No file yet is no error: the settings start empty.
    if (!text) {
        return;
    }
    // Valid JSON that is not an object, such as a list, counts as damaged too, because keys need
    // an object to live in.
    if (auto settings = TryParseJson(*text); settings && settings->is_object()) {
        _settings = std::move(*settings);
    } else {
        SetDamagedFileAside();
    }
}

std::optional<Setting> FileSettingsStore::Find(const std::string& key) const {
    const Json* value = FindMember(_settings, key);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_number_integer()) {
        return value->get<int>();
    }
    if (value->is_number_float()) {
        return value->get<float>();
    }
    return TextOf(*value);
}

void FileSettingsStore::Set(const std::string& key, const Setting& value) {
    // The change is made on a copy, so a write that throws leaves `_settings` as it was.
    Json settings = _settings;
    std::visit([&](const auto& held) { settings[key] = held; }, value);
    Replace(std::move(settings));
}

void FileSettingsStore::Delete(const std::string& key) {
    Json settings = _settings;
    // Deleting a key that is not there writes nothing.
    if (settings.erase(key) > 0) {
        Replace(std::move(settings));
    }
}

void FileSettingsStore::DeleteAll() {
    Replace(Json::object());
}

std::optional<std::filesystem::path> FileSettingsStore::UnreadableFile() const {
    return _isUnreadable ? std::optional(_file) : std::nullopt;
}

std::optional<std::filesystem::path> FileSettingsStore::SetAsideFile() const {
    return _setAsideFile;
}

void FileSettingsStore::SetDamagedFileAside() {
    std::string aside;
    // The empty name makes the body run at least once. If "settings.json.damaged-1" exists, the
    // next try is "settings.json.damaged-2", since a rename would replace the earlier file.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error) {
        // The damaged file is still in its place, so this flag keeps `Replace` from writing over
        // it.
        _isUnreadable = true;
        Log::Error(fmt::format("The settings file {} is damaged and could not be set aside ({}), so the settings will "
                               "last only until the game ends",
                               _file.string(), error.message()));
        return;
    }
    _setAsideFile = aside;
    Log::Error(fmt::format("The settings file is damaged and was set aside as {}", aside));
}

void FileSettingsStore::Replace(Json settings) {
    // Whatever stands in the way of an unreadable file is the player's to look at, not to be written over.
    if (!_isUnreadable) {
        WriteFileAtomically(_file, WriteJson(settings));
    }
    // Taken over only after the write has succeeded, so memory does not run ahead of the disk.
    _settings = std::move(settings);
}

} // namespace Platform
