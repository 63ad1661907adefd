/*
 * Puts the bottom bar's widget templates into the container. The installer binds one dictionary
 * made from its own entries, and the extension resolves that dictionary and adds to it in place,
 * so the installer has to run first.
 */
#include "ui/bottombar/BottomNavigationTemplates.h"

#include "platform/container/Container.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void DynamicBottomNavigationPanelTemplateDictionaryInstaller::Describe(
    TypeBuilder<DynamicBottomNavigationPanelTemplateDictionaryInstaller>& type) {
    type.Base<InstallerAsset>();
    type.Content<&DynamicBottomNavigationPanelTemplateDictionaryInstaller::TemplateDictionary>();
}

void DynamicBottomNavigationPanelTemplateDictionaryInstaller::InstallBindings(Container& container) {
    // Only the map is separate from the asset's: its values are shared pointers, so both refer to
    // the same templates.
    container.BindInstance(std::make_shared<DynamicBottomNavigationPanelTemplateDictionary>(TemplateDictionary));
}

void DynamicBottomNavigationPanelTemplateDictionaryExtension::Describe(
    TypeBuilder<DynamicBottomNavigationPanelTemplateDictionaryExtension>& type) {
    type.Base<InstallerAsset>();
    type.Content<&DynamicBottomNavigationPanelTemplateDictionaryExtension::TemplateDictionary>();
}

void DynamicBottomNavigationPanelTemplateDictionaryExtension::InstallBindings(Container& container) {
    const auto originalTemplateDictionary = container.Resolve<DynamicBottomNavigationPanelTemplateDictionary>();
    // Entries go in one at a time, so those before a taken key have already been added when it
    // fails.
    for (const auto& [id, widget] : TemplateDictionary) {
        originalTemplateDictionary->Add(id, widget);
    }
}

} // namespace Duskmere
