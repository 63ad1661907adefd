/*
 * Describes the restart messages for serialization and binds the asset that holds them in the
 * container.
 */
#include "app/boot/RestartReasonData.h"

#include "platform/container/Container.h"

namespace Duskmere {

void RestartReasonInfo::Describe(TypeBuilder<RestartReasonInfo>& type) {
    type.Fields<&RestartReasonInfo::Title, &RestartReasonInfo::Text>();
}

void RestartReasonData::Describe(TypeBuilder<RestartReasonData>& type) {
    type.Base<InstallerAsset>();
    type.Fields<&RestartReasonData::Messages>();
}

void RestartReasonData::InstallBindings(Container& container) {
    // Binds this very asset, so whoever injects it reads the Messages that were loaded into it.
    container.BindInstance(Share(this));
}

} // namespace Duskmere
