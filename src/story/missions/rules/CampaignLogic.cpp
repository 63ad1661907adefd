/*
 * Narrows the shared mission rules to the active chapter and finds the action that the story
 * begins with.
 */
#include "story/missions/rules/CampaignLogic.h"

namespace Duskmere {
namespace {

SimActionId FirstActionOf(const MissionData& mission) {
    if (mission.UniqueActions.empty() || mission.UniqueActions.front().empty()) {
        throw ArgumentOutOfRangeError(
            fmt::format("The first mission, {}, has no action to begin with", mission.MissionId));
    }
    return mission.UniqueActions.front().front();
}

} // namespace

std::vector<MissionId> CampaignLogic::GetUnlockedMissions() const {
    const auto chapter = GetActiveChapter();
    // No active chapter means no unlocked missions.
    return chapter ? UnlockedAmong(chapter->GetMissions()) : std::vector<MissionId>();
}

std::optional<SimActionId> CampaignLogic::GetFirstActionId() const {
    for (const auto& volume : Story().GetVolumesOrderedByNumber()) {
        for (const auto& chapter : volume->GetChaptersOrderedByNumber()) {
            // Chapters without missions are passed over. The first one that has any decides the
            // result, and `FirstActionOf` throws if its first mission has no action in its first
            // step.
            if (const Missions missions = chapter->GetMissions(); !missions.empty()) {
                return FirstActionOf(*missions.front());
            }
        }
    }
    return std::nullopt;
}

} // namespace Duskmere
