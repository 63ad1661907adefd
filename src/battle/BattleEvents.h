#pragma once

#include "foundation/game/EventBase.h"
#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/ids/WorldIds.h"
#include "platform/reflection/Describe.h"
#include "ui/scenes/BattleRecords.h"

#include <optional>

// What the story, the tutorials and the analytics hear of a battle, and what they can tell it.

namespace Duskmere {

struct CharacterSelectionViewOpenedEvent : EventBase {
    Duskmere::BattleId BattleId;
};

struct BattleStartedEvent : EventBase {
    Duskmere::BattleId BattleId;
    /// Absent for a battle that no story started.
    std::optional<Duskmere::SimActionId> SimActionId;
    /// The player's side.
    std::vector<BattleCharacterDefinition> Characters;
};

struct BattleEndedEvent : EventBase {
    /// The player's side.
    std::vector<BattleCharacterDefinition> Characters;
    std::optional<Duskmere::SimActionId> SimActionId;
    BattleResult BattleOutcome;
};

/// A milestone that a tutorial can wait for. The battle waits for the listeners.
struct BattleStageEvent : EventBase {
    enum class BattleStage {
        BattleInitialized = 0,
        BattleTurnStarted = 1,
        BattleShowedSkills = 2,
        BattleSkillHitEnemy = 3,
        BattleSkillHitAlly = 4,
        BattleSkillHitMC = 5,
        BattleUnitKilled = 6,
        BattleStartedBuildUp = 7,
        BattleEndedBuildUp = 8,
        BattleEnded = 9,
        BattleMCDied = 10,
        BattleMCRevived = 11
    };

    BattleStage Stage = BattleStage::BattleInitialized;
};

using BattleStage = BattleStageEvent::BattleStage;

void Describe(TypeBuilder<BattleStage>& type);

/// Holds the battle at its next step. One `BattleResumeEvent` lifts any number of these.
struct BattlePauseEvent : EventBase {};

struct BattleResumeEvent : EventBase {};

} // namespace Duskmere
