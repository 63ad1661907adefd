#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Handle.h"

namespace Duskmere {

class IBattleSkill;
class MissionData;
class SimActionData;

/// The activity that a story is played for.
struct NarrativeMissionData {
    /// Null for a repeatable activity.
    std::shared_ptr<const Duskmere::MissionData> MissionData;
    std::shared_ptr<const Duskmere::SimActionData> SimActionData;
    bool GrindingAction = false;
};

/// The story to load: an activity's, or else the one at `StoryAsset`.
struct NarrativeStoryInfo final : Object {
    std::optional<Duskmere::NarrativeMissionData> NarrativeMissionData;
    std::string StoryAsset;
    std::function<void(bool aborted)> OnPlayEnd;
};

/// A battle skill that the menu offers.
struct MenuSkillInfo {
    Handle<IBattleSkill> Skill;
    std::function<void()> Callback;
};

} // namespace Duskmere
