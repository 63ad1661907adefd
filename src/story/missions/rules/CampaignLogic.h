#pragma once

#include "story/missions/rules/MissionsLogic.h"

namespace Duskmere {

/// The main story is played one chapter at a time, so only the active chapter's missions count as unlocked.
class CampaignLogic final : public MissionsLogic {
public:
    explicit CampaignLogic(Collaborators collaborators)
        : MissionsLogic(std::move(collaborators), SimActionData::SimActionOrigin::Campaign) {}

    std::vector<MissionId> GetUnlockedMissions() const override;
    bool HasMissionsLeft() const override { return GetActiveVolume() != nullptr; }

    std::optional<SimActionId> GetFirstActionId() const;
};

} // namespace Duskmere
