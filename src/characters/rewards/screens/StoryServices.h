#pragma once

#include "foundation/game/ids/StoryIds.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"

namespace Duskmere {

/// The missions service of a story type. Only the main story and the contacts' stories have one.
inline Handle<IMissionsService> MissionsServiceOf(const StoryType& storyType, Handle<ICampaignService> campaignService,
                                                  Handle<IContactsStoriesService> contactsStoriesService) {
    if (storyType == StoryType::MAIN) {
        return campaignService;
    }
    if (storyType == StoryType::COMPANION) {
        return contactsStoriesService;
    }
    throw NotSupportedError(fmt::format("The story type {} has no missions", storyType));
}

} // namespace Duskmere
