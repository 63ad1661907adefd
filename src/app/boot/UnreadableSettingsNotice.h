#pragma once

#include "foundation/Namespaces.h"
#include "platform/container/Roles.h"
#include "platform/core/Object.h"
#include "platform/tasks/Task.h"

namespace Platform {
class ISettingsStore;
}

namespace Duskmere {

class IGenericMessagePopupQueue;

/// Tells the player, once a launch, that the game's settings could not be read, and whether their file was left as it
/// was or set aside, so that they know why the game forgets its settings and where to look.
class UnreadableSettingsNotice final : public Object, public IInitializable {
public:
    UnreadableSettingsNotice(Handle<ISettingsStore> settings,
                             Handle<IGenericMessagePopupQueue> genericMessagePopupQueue);

    void Initialize() override;

private:
    Task<> ShowMessage(std::string text);

    Handle<ISettingsStore> _settings;
    Handle<IGenericMessagePopupQueue> _genericMessagePopupQueue;
};

} // namespace Duskmere
