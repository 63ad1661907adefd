#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/core/SourceLocation.h"
#include "platform/reflection/Describe.h"

namespace Platform {

/// An asset is missing or malformed. The message starts with the file and line, where there is one.
class AssetError : public Error {
public:
    using Error::Error;
    AssetError(const SourceLocation& where, const std::string& fault) : Error(where.ToString() + ": " + fault) {}
};

/// Something that ships with the game and is loaded by path: settings, a template, a sprite, a clip. All users share
/// one instance, held by `shared_ptr`.
class Asset : public Object, public Authored {
public:
    static void Describe(TypeBuilder<Asset>& type);

    /// Empty for one that is written inside another file or made in code.
    const std::string& AssetPath() const { return _assetPath; }

    /// The last part of the path.
    std::string AssetName() const { return _assetPath.substr(_assetPath.rfind('/') + 1); }

    /// The loader's last step, once the fields are set.
    void FinishLoading(std::string path) {
        _assetPath = std::move(path);
        OnEnable();
    }

protected:
    virtual void OnEnable() {}

private:
    std::string _assetPath;
};

} // namespace Platform
