#pragma once

#include "platform/container/Injected.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/binders/icons/GenericIconBinder.h"

namespace Duskmere {

/// Shows the icon that a loader has for a bound id. Without an id, the image keeps what it shows.
template <class Id, class Loader>
class AssetLoaderIconBinder : public GenericIconBinder {
public:
    static void Describe(TypeBuilder<AssetLoaderIconBinder>& type) {
        type.template Base<GenericIconBinder>();
        type.template Property<&AssetLoaderIconBinder::SetTargetPath>("TargetPath");
        type.template Inject<&AssetLoaderIconBinder::_assetLoaderService>();
    }

protected:
    virtual std::shared_ptr<Sprite> GetIcon(const Id& id, Loader& loader) = 0;

private:
    Handle<Binding> GetBinding() override { return Bind(SourcePath(), "TargetPath"); }

    void SetTargetPath(const std::optional<Id>& id) {
        if (id) {
            SetIcon(GetIcon(*id, *_assetLoaderService));
        }
    }

    Injected<Loader> _assetLoaderService;
};

} // namespace Duskmere
