/*
 * Adds the story screens' view models, bindables, binder and dictionary installer to the type
 * registry in one call.
 */
#include "story/screens/StoryScreenTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "story/screens/CampaignServiceCheats.h"
#include "story/screens/StoryBackgroundColorBinder.h"
#include "story/screens/StoryTabProgressBindable.h"
#include "story/screens/StoryTabs.h"

namespace Duskmere {

void RegisterStoryScreenTypes(TypeRegistry& types) {
    types.Add<StoryTabsViewModel, MainStoryTabViewModel, ContactStoriesTabViewModel, StoriesTabViewModel,
              CampaignButtonViewModel>();
    types.Add<MissionCardBindable, MissionPinBindable, MissionsListTitleBindableComponent, StoryTabProgressBindable>();
    types.Add<StoryBackgroundColorBinder, StoryTypeDataDictionaryInstaller>();
    // The debug panel's rows are registered here, though `CampaignServiceCheats` itself is not.
    types.Add<CheatPanelMissionBindable, CheatPanelUniqueActionBindable>();
}

} // namespace Duskmere
