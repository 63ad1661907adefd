#pragma once

#include "foundation/Namespaces.h"
#include "platform/container/Roles.h"
#include "platform/json/JsonConvert.h"

namespace Tolvane::Weyrholt::Client {

/// The little that is kept on the device itself; the player's state lives on the backend. A getter gives the default
/// for a key that is absent or holds another kind. For the main thread.
class IPersistentStorage : public IDisposable {
public:
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;

    /// An object is kept as its JSON text.
    template <class T>
    T GetObject(const std::string& key, T defaultValue) const {
        const std::string text = GetString(key, "");
        return text.empty() ? std::move(defaultValue) : FromJson<T>(ParseJson(text));
    }

    template <class T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, WriteJson(ToJson(value)));
    }
};

} // namespace Tolvane::Weyrholt::Client
