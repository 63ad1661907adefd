#pragma once

#include "story/missions/rules/MissionsLogic.h"

namespace Duskmere {

/// The contacts' stories run side by side, each mission gated only by its own restrictions.
class ContactsStoriesLogic final : public MissionsLogic {
public:
    explicit ContactsStoriesLogic(Collaborators collaborators)
        : MissionsLogic(std::move(collaborators), SimActionData::SimActionOrigin::ContactStory) {}

    std::vector<MissionId> GetUnlockedMissions() const override { return UnlockedAmong(Story().GetMissions()); }

    bool HasMissionsLeft() const override {
        return std::ranges::any_of(Story().GetMissions(), [](const auto& mission) { return mission->IsAvailable(); });
    }
};

} // namespace Duskmere
