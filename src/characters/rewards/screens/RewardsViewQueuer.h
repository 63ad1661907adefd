/*
 * Holds granted rewards from the moment an event reports them until the hub asks for its views.
 * The event handlers fill _rewardsToShow, ViewsToQueue counts it and QueueViews empties it. Events
 * are heard from construction until Dispose, and what is waiting lives only in this object.
 */
#pragma once

#include "characters/rewards/RewardsGivenEvent.h"
#include "foundation/eventbus/IEventBus.h"
#include "platform/container/Roles.h"
#include "platform/core/OrderedMap.h"
#include "story/missions/MissionEvents.h"
#include "ui/hubqueue/MainHubPopupOpener.h"

namespace Duskmere {

class ICampaignService;
class IContactsStoriesService;
class IMissionsService;
class ISimActionService;

/// Collects what the player is granted away from the hub, and has the hub show a reward screen for each source: the
/// action's first, then the mission's, the chapter's and the book's.
class RewardsViewQueuer final : public Object,
                                public IMainHubViewQueuer,
                                public IDisposable,
                                IEventListener<RewardsGivenEvent>,
                                IEventListener<ChapterCompletedEvent>,
                                IEventListener<VolumeCompletedEvent> {
public:
    RewardsViewQueuer(Handle<IEventBus> eventBus, Handle<MainHubPopupOpener> popupOpener,
                      Handle<ISimActionService> simActionService, Handle<ICampaignService> campaignService,
                      Handle<IContactsStoriesService> contactsStoriesService);

    void QueueViews() override;
    // Leaves the collected rewards in place, unlike QueueViews.
    std::vector<std::string> ViewsToQueue() const override;
    void Dispose() override;

private:
    struct RewardScreen {
        int Priority;
        ScreenDataPtr Data;
    };

    Task<> OnEvent(RewardsGivenEvent event) override;
    Task<> OnEvent(ChapterCompletedEvent event) override;
    Task<> OnEvent(VolumeCompletedEvent event) override;
    void AddRewards(const StringId& sourceId, const std::vector<RewardData>& rewards);
    RewardScreen ScreenFor(const StringId& sourceId, const std::vector<RewardData>& rewards) const;
    Handle<IMissionsService> Missions(const StoryType& storyType) const;

    Handle<MainHubPopupOpener> _popupOpener;
    Handle<ISimActionService> _simActionService;
    Handle<ICampaignService> _campaignService;
    Handle<IContactsStoriesService> _contactsStoriesService;
    // One entry per source, never with an empty list, because AddRewards ignores empty grants.
    OrderedMap<StringId, std::vector<RewardData>> _rewardsToShow;
    // Declared last so that it is initialised after the handles and the map that the event
    // handlers use, and destroyed before them. Keep it last when adding members.
    Subscription _listening;
};

} // namespace Duskmere
