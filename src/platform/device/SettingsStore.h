#pragma once

#include "platform/core/Object.h"
#include "platform/json/Json.h"

#include <filesystem>
#include <variant>

namespace Platform {

using Setting = std::variant<std::string, int, float>;

/// The device's small key-value store, which lasts across launches. For the main thread.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual std::optional<Setting> Find(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const Setting& value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    /// Where the settings should lie, when they could not be read there and last only until the app ends.
    virtual std::optional<std::filesystem::path> UnreadableFile() const { return std::nullopt; }
    /// Where settings that were damaged were set aside at the start, so that new ones took their place.
    virtual std::optional<std::filesystem::path> SetAsideFile() const { return std::nullopt; }
};

/// Keeps the settings in one JSON file. Each change is on disk when its call returns, or else throws and changes
/// nothing. A damaged file is reported and set aside under another name. One that cannot be read at all, such as a
/// folder in its place, or that cannot be set aside, is reported and left alone, and the settings then last only until
/// the app ends.
class FileSettingsStore final : public Object, public ISettingsStore {
public:
    explicit FileSettingsStore(std::filesystem::path file);

    std::optional<Setting> Find(const std::string& key) const override;
    void Set(const std::string& key, const Setting& value) override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    std::optional<std::filesystem::path> UnreadableFile() const override;
    std::optional<std::filesystem::path> SetAsideFile() const override;

private:
    void SetDamagedFileAside();
    void Replace(Json settings);

    std::filesystem::path _file;
    Json _settings = Json::object();
    bool _isUnreadable = false;
    std::optional<std::filesystem::path> _setAsideFile;
};

} // namespace Platform
