#pragma once

#include "foundation/Namespaces.h"
#include "platform/assets/AssetLibrary.h"

namespace Duskmere {

/// Names an asset without loading it. In an asset file it is written as the path.
struct LazyObjectReferenceBase {
    std::string Path;

    explicit LazyObjectReferenceBase(std::string path = {}) : Path(std::move(path)) {}

    bool IsEmpty() const { return Path.empty(); }
};

template <class T>
struct LazyObjectReference : LazyObjectReferenceBase {
    using LazyObjectReferenceBase::LazyObjectReferenceBase;

    /// Null when there is no such asset.
    std::shared_ptr<T> Get(AssetLibrary& assets) const { return assets.TryLoad<T>(Path); }
};

/// Holds on to the asset once it has been found.
template <class T>
class CachedLazyObjectReference : public LazyObjectReferenceBase {
public:
    using LazyObjectReferenceBase::LazyObjectReferenceBase;

    std::shared_ptr<T> Get(AssetLibrary& assets) {
        if (!_reference) {
            _reference = assets.TryLoad<T>(Path);
        }
        return _reference;
    }

private:
    std::shared_ptr<T> _reference;
};

} // namespace Duskmere
