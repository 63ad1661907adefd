#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Handle.h"

#include <string>

namespace Platform {
class AssetLibrary;
}

namespace Duskmere {

class MissionData;
class SimActionData;

/// Where the story script of an action lies. `mission` is the one that owns it, and empty for a repeatable activity.
std::string StoryScriptPath(const SimActionData& action, const Handle<const MissionData>& mission);

/// Tells, before the player leaves the hub for a story, whether there is one to play.
class IStoryScripts {
public:
    virtual ~IStoryScripts() = default;

    virtual bool CanLoad(const std::string& path) = 0;
};

/// The scripts that ship with the game. A malformed one is logged and counts as missing.
class StoryScripts final : public Object, public IStoryScripts {
public:
    explicit StoryScripts(Handle<AssetLibrary> assets) : _assets(std::move(assets)) {}

    bool CanLoad(const std::string& path) override;

private:
    Handle<AssetLibrary> _assets;
};

} // namespace Duskmere
