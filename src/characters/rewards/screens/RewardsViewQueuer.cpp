/*
 * Turns reward and completion events into reward screens for the hub. Each event handler passes
 * its rewards to AddRewards, which merges them by source id and raises RewardAdded. When the hub
 * calls QueueViews, the collected rewards are taken out, ScreenFor gives each source a priority
 * and screen data, and the popup opener queues them.
 */
#include "characters/rewards/screens/RewardsViewQueuer.h"

#include "characters/rewards/screens/StoryServices.h"
#include "characters/rewards/views/FullRewardListScreenModelData.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "story/missions/catalogue/StoryData.h"
#include "ui/navigation/PopupUtils.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

RewardsViewQueuer::RewardsViewQueuer(Handle<IEventBus> eventBus, Handle<MainHubPopupOpener> popupOpener,
                                     Handle<ISimActionService> simActionService,
                                     Handle<ICampaignService> campaignService,
                                     Handle<IContactsStoriesService> contactsStoriesService)
    : _popupOpener(std::move(popupOpener)), _simActionService(std::move(simActionService)),
      _campaignService(std::move(campaignService)), _contactsStoriesService(std::move(contactsStoriesService)),
      _listening(eventBus->Subscribe<RewardsGivenEvent, ChapterCompletedEvent, VolumeCompletedEvent>(this)) {
    // Registers this object with the opener, which Dispose has to undo.
    _popupOpener->AddViewQueuer(this);
}

void RewardsViewQueuer::QueueViews() {
    // The exchange empties the member before the loop starts, so a second call doesn't queue the
    // same rewards again, and rewards added meanwhile wait for the next call.
    for (const auto& [sourceId, rewards] : std::exchange(_rewardsToShow, {})) {
        const RewardScreen screen = ScreenFor(sourceId, rewards);
        _popupOpener->QueueView(screen.Priority, GlobalStrings::Views::FullRewardListView,
                                ScreenEnterAnimationType::None, screen.Data);
    }
}

// Gives the same view name once per source: a mission and a chapter waiting together make two
// entries.
std::vector<std::string> RewardsViewQueuer::ViewsToQueue() const {
    return std::vector<std::string>(_rewardsToShow.size(), GlobalStrings::Views::FullRewardListView);
}

// Rewards that have not been queued yet are dropped here.
void RewardsViewQueuer::Dispose() {
    _popupOpener->RemoveViewQueuer(this);
    _listening = {};
    _rewardsToShow = {};
}

Task<> RewardsViewQueuer::OnEvent(RewardsGivenEvent event) {
    AddRewards(event.SourceId, event.GivenRewards);
    return {};
}

// The rewards are read from the chapter's own data, not from the event.
Task<> RewardsViewQueuer::OnEvent(ChapterCompletedEvent event) {
    const ChapterId& id = event.ChapterId;
    AddRewards(id, Missions(id.StoryType())->GetChapterData(id)->Rewards);
    return {};
}

Task<> RewardsViewQueuer::OnEvent(VolumeCompletedEvent event) {
    const StoryVolumeId& id = event.StoryVolumeId;
    AddRewards(id, Missions(id.StoryType())->GetVolumeData(id)->Rewards);
    return {};
}

void RewardsViewQueuer::AddRewards(const StringId& sourceId, const std::vector<RewardData>& rewards) {
    // Returning before the map is touched keeps a source without rewards from getting an empty
    // screen.
    if (rewards.empty()) {
        return;
    }
    // Grants from one source share a screen: one reward and then two more for the same mission
    // give a single list of three.
    std::vector<RewardData>& collected = _rewardsToShow[sourceId];
    collected.insert(collected.end(), rewards.begin(), rewards.end());
    // Raised after the insertion, so a listener that calls ViewsToQueue already finds the new
    // source counted.
    RewardAdded.Raise();
}

// The kind of the source id decides both the priority and the screen data. All of them pass true
// for claiming, so the screen opens as a claim and not as a preview.
RewardsViewQueuer::RewardScreen RewardsViewQueuer::ScreenFor(const StringId& sourceId,
                                                             const std::vector<RewardData>& rewards) const {
    using Data = FullRewardListScreenModelData;
    using namespace PopupUtils;

    if (sourceId.Is<SimActionId>()) {
        const auto action = _simActionService->GetActionData(sourceId.As<SimActionId>());
        return {FULL_REWARD_LIST_POPUP_CLAIM_SIMACTION, Data::CreateWithActionData(*action, "", rewards, true)};
    }
    if (sourceId.Is<MissionId>()) {
        const auto id = sourceId.As<MissionId>();
        const auto mission = Missions(id.StoryType())->GetMissionData(id);
        return {FULL_REWARD_LIST_POPUP_CLAIM_MISSION, Data::CreateWithMissionData(*mission, rewards, true)};
    }
    if (sourceId.Is<ChapterId>()) {
        const auto id = sourceId.As<ChapterId>();
        const auto chapter = Missions(id.StoryType())->GetChapterData(id);
        return {FULL_REWARD_LIST_POPUP_CLAIM_CHAPTER, Data::CreateWithChapterData(*chapter, rewards, true)};
    }
    if (sourceId.Is<StoryVolumeId>()) {
        const auto id = sourceId.As<StoryVolumeId>();
        const auto volume = Missions(id.StoryType())->GetVolumeData(id);
        // A book's data carries no mission or chapter id, so its screen has no story progress and
        // closes at the first press.
        return {FULL_REWARD_LIST_POPUP_CLAIM_BOOK,
                Data::CreateSimple(volume->Name, "Book Completed", "", "", rewards, true)};
    }
    // An id of another kind is accepted by AddRewards and only fails here, when the views are
    // queued.
    throw NotSupportedError(fmt::format("There is no reward screen for \"{}\"", sourceId));
}

Handle<IMissionsService> RewardsViewQueuer::Missions(const StoryType& storyType) const {
    return MissionsServiceOf(storyType, _campaignService, _contactsStoriesService);
}

} // namespace Duskmere
