#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Handle.h"
#include "platform/tasks/Task.h"

namespace Duskmere {

class MissionData;
class SimActionData;

/// The way from the hub into an action's story, and back.
class ISimActionScenes {
public:
    virtual ~ISimActionScenes() = default;

    /// False for a script that is missing or malformed.
    virtual bool CanLoadScript(const std::string& path) = 0;
    /// `onPlayEnd` is told whether the story was aborted.
    virtual Task<> LoadStoryScene(Handle<const MissionData> mission, Handle<const SimActionData> action,
                                  std::function<void(bool aborted)> onPlayEnd) = 0;
    virtual Task<> LoadGameScene() = 0;
    /// Starts making the pictures that the action's story opens with, so that they are ready when it starts.
    virtual void PrefetchOpening(Handle<const MissionData> mission, Handle<const SimActionData> action) = 0;
};

} // namespace Duskmere
