/*
 * Describes the installer assets to the reflection system and, when the global installer runs,
 * passes one shared container to the listed module installers in turn, so bindings are made in
 * list order.
 */
#include "foundation/framework/installers/TLInstaller.h"

#include "platform/reflection/TypeBuilder.h"

namespace Tolvane::Weyrholt::Client {

void BaseTLInstaller::Describe(TypeBuilder<BaseTLInstaller>& type) {
    type.Base<Asset>();
}

std::string BaseTLInstaller::Name() const {
    return GetType().Name();
}

void GlobalTLInstaller::Describe(TypeBuilder<GlobalTLInstaller>& type) {
    type.Base<InstallerAsset>();
    type.Content<&GlobalTLInstaller::Installers>();
}

void GlobalTLInstaller::InstallBindings(Container& container) {
    for (const auto& installer : Installers) {
        installer->Install(container);
    }
}

} // namespace Tolvane::Weyrholt::Client
