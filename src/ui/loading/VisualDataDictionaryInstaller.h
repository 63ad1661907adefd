#pragma once

#include "foundation/framework/utils/SerializableDictionary.h"
#include "platform/container/Container.h"
#include "platform/scene/SceneContext.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// A settings asset that says how each kind of something looks. Views have its dictionary injected.
template <class Key, class Visuals>
class VisualDataDictionaryInstaller : public InstallerAsset {
public:
    static void Describe(TypeBuilder<VisualDataDictionaryInstaller>& type) {
        type.template Base<InstallerAsset>();
        type.template Fields<&VisualDataDictionaryInstaller::ItemVisualDataDictionary>();
    }

    void InstallBindings(Container& container) override {
        container.BindInstance(std::make_shared<SerializableDictionaryBase<Key, Visuals>>(ItemVisualDataDictionary));
    }

    OrderedMap<Key, Visuals> ItemVisualDataDictionary;
};

} // namespace Duskmere
