#pragma once

#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/utils/SerializableDictionary.h"
#include "platform/scene/SceneContext.h"

namespace Duskmere {

struct RestartReasonInfo {
    std::string Title;
    std::string Text;

    static void Describe(TypeBuilder<RestartReasonInfo>& type);
};

using RestartReasonInfoDictionary = EngineSerializedDictionary<RestartReason, RestartReasonInfo>;

/// What the player is told before a restart. A reason without a message restarts at once.
class RestartReasonData final : public InstallerAsset {
public:
    static void Describe(TypeBuilder<RestartReasonData>& type);

    void InstallBindings(Container& container) override;

    RestartReasonInfoDictionary Messages;
};

} // namespace Duskmere
