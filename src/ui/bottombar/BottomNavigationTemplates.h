#pragma once

#include "foundation/framework/utils/SerializableDictionary.h"
#include "foundation/game/ids/StringId.h"
#include "platform/assets/Template.h"
#include "platform/scene/SceneContext.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// What each widget of the bottom bar looks like.
using DynamicBottomNavigationPanelTemplateDictionary = SerializableDictionaryBase<StringId, std::shared_ptr<Template>>;

/// Binds a copy of its dictionary, so that what is added later never touches the stored asset.
class DynamicBottomNavigationPanelTemplateDictionaryInstaller final : public InstallerAsset {
public:
    OrderedMap<StringId, std::shared_ptr<Template>> TemplateDictionary;

    static void Describe(TypeBuilder<DynamicBottomNavigationPanelTemplateDictionaryInstaller>& type);

    void InstallBindings(Container& container) override;
};

/// Adds widgets to the dictionary that an earlier installer bound. A key that is taken fails.
class DynamicBottomNavigationPanelTemplateDictionaryExtension final : public InstallerAsset {
public:
    OrderedMap<StringId, std::shared_ptr<Template>> TemplateDictionary;

    static void Describe(TypeBuilder<DynamicBottomNavigationPanelTemplateDictionaryExtension>& type);

    void InstallBindings(Container& container) override;
};

} // namespace Duskmere
