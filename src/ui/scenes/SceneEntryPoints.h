#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "ui/scenes/BattleRecords.h"

#include <exception>
#include <optional>

namespace Duskmere {

class MissionData;
class SimActionData;

/// What the player opened a scene for, as one whole: once the scene is set up, a part of it that fails as it starts
/// gives the whole up, as if the scene could not have loaded.
class ISceneUnit {
public:
    virtual ~ISceneUnit() = default;

    /// The failure is not logged yet.
    virtual void GiveUpOnFailedStart(const std::exception_ptr& failure) = 0;
};

/// The component of the story-teller scene that the scene flow hands a story to.
class IStoryTeller : public ISceneUnit {
public:
    /// A repeatable activity has no mission.
    virtual void SetupAction(std::shared_ptr<const MissionData> missionData,
                             std::shared_ptr<const SimActionData> simActionData, std::function<void(bool)> onPlayEnd,
                             bool autoStart) = 0;
};

/// The component of the battle scene that the scene flow hands a battle to.
class IBattleStarter : public ISceneUnit {
public:
    virtual void Initialize(BattleId battleId, std::optional<SimActionId> simActionId,
                            std::vector<BattleCharacterDefinition> playerCharacters,
                            BattleEndedCallback battleEnded) = 0;
};

} // namespace Duskmere
