/*
 * Stores what one mission consists of and flattens its steps into a single list of actions, which
 * both the count here and the index of missions by action depend on.
 */
#include "story/missions/catalogue/MissionData.h"

namespace Duskmere {

MissionData::MissionData(std::string name, std::vector<Step> uniqueActions, Duskmere::MissionId missionId,
                         Duskmere::ChapterId chapterId, StoryVolumeId volumeId, Duskmere::StoryType storyType)
    : Name(std::move(name)), UniqueActions(std::move(uniqueActions)), MissionId(std::move(missionId)),
      ChapterId(std::move(chapterId)), VolumeId(std::move(volumeId)), StoryType(std::move(storyType)) {}

// Restrictions add up: `IsAvailable` holds once the whole group is fulfilled.
void MissionData::AddAvailabilityRestriction(std::shared_ptr<IRestriction> restriction) {
    _availabilityRestrictions.AddRestriction(std::move(restriction));
}

std::vector<SimActionId> MissionData::GetUniqueActionId() const {
    std::vector<SimActionId> actionIds;
    for (const Step& step : UniqueActions) {
        actionIds.insert(actionIds.end(), step.begin(), step.end());
    }
    return actionIds;
}

// Counts actions, not steps: {a, b} and {c} give 3.
int MissionData::GetUniqueActionsCount() const {
    return static_cast<int>(GetUniqueActionId().size());
}

} // namespace Duskmere
