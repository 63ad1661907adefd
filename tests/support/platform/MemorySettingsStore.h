/*
 * Keeps settings in a map in memory, so each store starts empty and leaves nothing on disk.
 */
#pragma once

#include "platform/device/SettingsStore.h"

#include <map>

namespace Platform::Testing {

/// Settings that last as long as the test.
class MemorySettingsStore final : public Object, public ISettingsStore {
public:
    // Returns a copy, which later changes to the store do not touch; a missing key gives
    // `nullopt`.
    std::optional<Setting> Find(const std::string& key) const override {
        return _settings.contains(key) ? std::optional(_settings.at(key)) : std::nullopt;
    }
    void Set(const std::string& key, const Setting& value) override { _settings[key] = value; }
    // Deleting a key that is not there does nothing.
    void Delete(const std::string& key) override { _settings.erase(key); }
    void DeleteAll() override { _settings.clear(); }

private:
    std::map<std::string, Setting> _settings;
};

} // namespace Platform::Testing
