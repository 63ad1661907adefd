/*
 * Passes reads, writes and deletions by key straight on to a settings store and keeps no copy in
 * between. The three typed getters share one template, which falls back on the caller's default
 * unless the stored value has exactly the type that was asked for.
 */
#pragma once

#include "foundation/framework/storage/IPersistentStorage.h"
#include "platform/core/Handle.h"
#include "platform/device/SettingsStore.h"

namespace Tolvane::Weyrholt::Client {

/// Keeps the values in the device's settings store.
class PrefsPersistentStorage final : public Object, public IPersistentStorage {
public:
    explicit PrefsPersistentStorage(Handle<ISettingsStore> settings) : _settings(std::move(settings)) {}

    bool HasKey(const std::string& key) const override { return _settings->Find(key).has_value(); }
    void DeleteKey(const std::string& key) override { _settings->Delete(key); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return Get(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { _settings->Set(key, value); }
    int GetInt(const std::string& key, int defaultValue) const override { return Get(key, defaultValue); }
    void SetInt(const std::string& key, int value) override { _settings->Set(key, value); }
    float GetFloat(const std::string& key, float defaultValue) const override { return Get(key, defaultValue); }
    void SetFloat(const std::string& key, float value) override { _settings->Set(key, value); }

    /// The store has written each change as it came, so nothing is left to write.
    void Dispose() override {}

private:
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        // The value is looked up once, so the type check and the read see the same one. A value of
        // another type counts as absent: after `SetInt` has stored 5, `GetFloat` returns its
        // default and not 5.0, although `HasKey` is true.
        const std::optional<Setting> setting = _settings->Find(key);
        return setting && std::holds_alternative<T>(*setting) ? std::get<T>(*setting) : defaultValue;
    }

    Handle<ISettingsStore> _settings;
};

} // namespace Tolvane::Weyrholt::Client
