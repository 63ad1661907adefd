/*
 * Builds the path of a story script from the action's origin. Campaign scripts are sorted by
 * volume, chapter and mission, contact stories by volume alone, and grinding actions by nothing
 * but their id.
 */
#include "world/actions/StoryScripts.h"

#include "story/missions/catalogue/MissionData.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

std::string StoryScriptPath(const SimActionData& action, const Handle<const MissionData>& mission) {
    using enum SimActionData::SimActionOrigin;
    switch (action.Origin) {
    case Campaign:
        // `mission` is dereferenced unchecked here and for contact stories, so it must be set for
        // both.
        return fmt::format("Narrative/Missions/{0}/{1}/{2}/{3}", mission->VolumeId, mission->ChapterId,
                           mission->MissionId, action.ActionId);
    case ContactStory: return fmt::format("Narrative/ContactStories/{0}/{1}", mission->VolumeId, action.ActionId);
    case GrindingAction: return fmt::format("Narrative/GrindingActions/{0}", action.ActionId);
    }
    return "";
}

} // namespace Duskmere
