#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "ui/scenes/BattleRecords.h"

#include <optional>

namespace Duskmere {

class MissionData;
class SimActionData;

/// The component of the story-teller scene that the scene flow hands a story to.
class IStoryTeller {
public:
    virtual ~IStoryTeller() = default;

    /// A repeatable activity has no mission.
    virtual void SetupAction(std::shared_ptr<const MissionData> missionData,
                             std::shared_ptr<const SimActionData> simActionData, std::function<void(bool)> onPlayEnd,
                             bool autoStart) = 0;
};

/// The component of the battle scene that the scene flow hands a battle to.
class IBattleStarter {
public:
    virtual ~IBattleStarter() = default;

    virtual void Initialize(BattleId battleId, std::optional<SimActionId> simActionId,
                            std::vector<BattleCharacterDefinition> playerCharacters,
                            BattleEndedCallback battleEnded) = 0;
};

} // namespace Duskmere
