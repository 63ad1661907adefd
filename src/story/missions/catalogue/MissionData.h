#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/restrictions/RestrictionGroup.h"
#include "foundation/game/rewards/RewardData.h"
#include "platform/core/Object.h"

namespace Duskmere {

/// One mission of a story. The parsers fill it at login, and everyone else shares it read-only.
class MissionData final : public Object {
public:
    /// Actions that are offered together.
    using Step = std::vector<SimActionId>;

    MissionData(std::string name, std::vector<Step> uniqueActions, Duskmere::MissionId missionId,
                Duskmere::ChapterId chapterId, StoryVolumeId volumeId, Duskmere::StoryType storyType);

    std::string Name;
    /// The steps in play order.
    std::vector<Step> UniqueActions;
    std::vector<RewardData> Rewards;
    Duskmere::MissionId MissionId;
    Duskmere::ChapterId ChapterId;
    StoryVolumeId VolumeId;
    Duskmere::StoryType StoryType;

    bool IsAvailable() const { return _availabilityRestrictions.AreAllRestrictionsFulfilled(); }
    bool IsVisible() const { return _visibilityRestrictions.AreAllRestrictionsFulfilled(); }
    void AddAvailabilityRestriction(std::shared_ptr<IRestriction> restriction);

    /// The actions of all steps, in play order.
    std::vector<SimActionId> GetUniqueActionId() const;
    int GetUniqueActionsCount() const;

private:
    RestrictionGroup _visibilityRestrictions;
    RestrictionGroup _availabilityRestrictions;
};

} // namespace Duskmere
