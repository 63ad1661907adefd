#pragma once

#include "story/missions/IMissionsService.h"

namespace Duskmere {

/// The main story.
class ICampaignService : public virtual IMissionsService {
public:
    /// Where a new player begins; absent when no chapter holds a mission.
    virtual std::optional<SimActionId> GetFirstActionId() const = 0;
};

} // namespace Duskmere
