/*
 * Lets game code report play without knowing how or where reports are sent. Callers hand over ids,
 * definitions and results, and the implementation adds any further context. Arguments come by
 * const reference or as plain numbers, so a call leaves the caller's data as it was.
 */
#pragma once

#include "foundation/framework/resources/ResourceSets.h"
#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/rewards/RewardData.h"
#include "ui/scenes/BattleRecords.h"

namespace Duskmere {

// References are all that is needed below, so a declaration will do.
class MissionData;
class SimActionData;

/// Reports what the player does, as named events with blocks of context.
class IAnalyticsService {
public:
    using Rewards = std::vector<RewardData>;
    using Fighters = std::vector<BattleCharacterDefinition>;

    /// Who paid or charged, for what, and in which kind of goods.
    struct Operation {
        // Each part may be absent on its own, and absent differs from an empty string.
        std::optional<std::string> Source;
        std::optional<StringId> SourceId;
        // The type is written with its namespace because the field has the same name and would
        // otherwise hide it.
        std::optional<Duskmere::RewardType> RewardType;
    };

    // Virtual, so deleting through this interface also runs the implementer's destructor.
    virtual ~IAnalyticsService() = default;

    virtual void TrackSimActionStarted(const SimActionData& action) = 0;
    virtual void TrackSimActionCompleted(const SimActionData& action, const Rewards& rewards,
                                         const Rewards& choiceRewards) = 0;
    // Takes the action as well as the mission, so both must still exist when this is called.
    virtual void TrackMissionCompleted(const MissionData& mission, const SimActionData& action, const Rewards& rewards,
                                       const Rewards& choiceRewards) = 0;
    virtual void TrackOutOfEnergy(const SimActionId& actionId) = 0;
    // Pass nullopt when no action led to the battle.
    virtual void TrackCombatStarted(const Fighters& characters, const std::optional<SimActionId>& actionId) = 0;
    virtual void TrackCombatEnded(const Fighters& characters, const std::optional<SimActionId>& actionId,
                                  const BattleResult& result) = 0;
    virtual void TrackCharacterUnlocked(const CharacterId& characterId) = 0;
    virtual void TrackCharacterLeveledUp(const CharacterId& characterId) = 0;
    virtual void TrackOutfitChanged(const std::string& accessPoint) = 0;
    virtual void TrackItemEarned(const ResourceReward& item, const Operation& operation) = 0;
    virtual void TrackItemSpent(const ResourceCost& cost, const Operation& operation) = 0;
    virtual void TrackTutorialStepCompleted(const std::string& stepId, const std::string& tutorialId,
                                            int stepNumber) = 0;
    virtual void TrackScreenAccessed(const std::string& viewId) = 0;
};

} // namespace Duskmere
