/*
 * Gives the rest of the game its way into a story and passes the work to the NarrativeBinder on
 * the same node. SetupAction fills a story info and assigns it to NarrativeInfo, which the binder
 * follows to load the script; StartFlowchart then sets it going. Script commands change the scene
 * through the other properties, and FinishStoryTelling closes the story. OnCreate has to run
 * before any of this, because it finds and initializes the binder.
 */
#include "story/telling/TaleflowStoryTellerViewModel.h"

#include "characters/model/TriggerStoryTellerAnimationEvent.h"
#include "platform/core/Log.h"
#include "platform/core/ReportedError.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/tasks/Waits.h"
#include "story/telling/NarrativeBinder.h"
#include "story/telling/dialogs/NarrativeLog.h"
#include "story/telling/shop/ActionShopBindable.h"
#include "story/telling/stage/CharactersControllerBindable.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

void TaleflowStoryTellerViewModel::Describe(TypeBuilder<TaleflowStoryTellerViewModel>& type) {
    using Self = TaleflowStoryTellerViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::SkillsInfo, &Self::Characters, &Self::NarrativeInfo, &Self::LocationId,
                    &Self::LocationBackgroundPivot, &Self::StartFlowchart, &Self::EnvironmentId, &Self::ActionShop>();
    type.Inject<&Self::_clothesService, &Self::_eventBus, &Self::_actionShopService, &Self::_narrativeManager,
                &Self::_tweener>();
}

void TaleflowStoryTellerViewModel::OnCreate() {
    // The log hangs on the manager's node, so one that is already there is kept and used again.
    if (!_narrativeManager->NarrativeLog) {
        _narrativeManager->NarrativeLog = &_narrativeManager->GetNode().AddComponent<NarrativeLog>();
    }
    Characters = std::make_shared<CharactersControllerBindable>(_clothesService, _eventBus, _tweener);
    ActionShop = std::make_shared<ActionShopBindable>(this, _actionShopService, _eventBus);
    _narrativeBinder = GetNode().GetComponent<NarrativeBinder>();
    // Comes last, because loading a story reads ActionShop for the popup, and its prerequisites
    // use Characters.
    _narrativeBinder->Initialize();
}

void TaleflowStoryTellerViewModel::OnDestroy() {
    Characters->Dispose();
}

void TaleflowStoryTellerViewModel::SetupAction(std::shared_ptr<const MissionData> missionData,
                                               std::shared_ptr<const SimActionData> simActionData,
                                               std::function<void(bool)> onPlayEnd, bool autoStart) {
    const auto info = std::make_shared<NarrativeStoryInfo>();
    // simActionData is copied, not moved: the initializers run in order, and Origin is still read
    // from it below.
    info->NarrativeMissionData = {.MissionData = std::move(missionData),
                                  .SimActionData = simActionData,
                                  .GrindingAction =
                                      simActionData->Origin == SimActionData::SimActionOrigin::GrindingAction};
    info->OnPlayEnd = std::move(onPlayEnd);
    NarrativeInfo = info;
    // The binder stores a load failure instead of throwing it through the binding. Asking here
    // passes it to the caller, and the story is then never started.
    _narrativeBinder->RethrowLoadFailure();
    RunUntilDestroyed(StartAfterThisFrame(std::move(simActionData), autoStart));
}

// Takes the action by value, because the coroutine is still waiting when SetupAction has returned.
// The started event goes out before StartFlowchart is set, so listeners hear of the action before
// its first block plays; it is sent even when autoStart is false.
Task<> TaleflowStoryTellerViewModel::StartAfterThisFrame(std::shared_ptr<const SimActionData> simActionData,
                                                         bool autoStart) {
    co_await EndOfFrame();
    _eventBus->DispatchSync(SimActionStartedEvent{.SimActionData = simActionData});
    StartFlowchart = autoStart;
}

// With no activity in the info, the binder loads StoryAsset and opens no shop popup. There is no
// action to announce either, so the start does not wait for the end of the frame.
void TaleflowStoryTellerViewModel::SetupAction(std::string storyAsset, std::function<void(bool)> onPlayEnd,
                                               bool autoStart) {
    const auto info = std::make_shared<NarrativeStoryInfo>();
    info->StoryAsset = std::move(storyAsset);
    info->OnPlayEnd = std::move(onPlayEnd);
    NarrativeInfo = info;
    _narrativeBinder->RethrowLoadFailure();
    StartFlowchart = autoStart;
}

void TaleflowStoryTellerViewModel::GiveUpOnFailedStart(const std::exception_ptr& failure) {
    // A failure that was already reported is not logged a second time.
    if (!Platform::WasReported(failure)) {
        Log::Exception(failure);
    }
    _narrativeBinder->GiveUpStory(failure);
}

// Builds a new list of copies, so the caller's vector need not outlive the call. An empty one
// leaves the menu's present options, since the binder ignores it.
void TaleflowStoryTellerViewModel::SetupAvailableSkills(const std::vector<MenuSkillInfo>& skills) {
    const auto offer = std::make_shared<NarrativeBinder::SkillList>();
    for (const MenuSkillInfo& skill : skills) {
        offer->Add(std::make_shared<MenuSkillInfo>(skill));
    }
    SkillsInfo = offer;
}

void TaleflowStoryTellerViewModel::PlayBlock(std::string_view blockName) {
    _narrativeBinder->PlayBlock(blockName);
}

void TaleflowStoryTellerViewModel::SetupLocation(const Duskmere::LocationId& locationId) {
    LocationId = locationId;
    LocationBackgroundPivot = 0.5F;
}

void TaleflowStoryTellerViewModel::TransitionToScene(const std::string& scene) {
    EnvironmentId = Duskmere::EnvironmentId(scene);
}

void TaleflowStoryTellerViewModel::TriggerFullScreenAnimation(const std::string& animation) {
    // Nobody waits for the listeners, so the script goes on without regard to when they finish.
    _eventBus->Dispatch(TriggerStoryTellerAnimationEvent{.AnimationName = animation}).Forget();
}

void TaleflowStoryTellerViewModel::FinishStoryTelling(bool aborted) {
    _narrativeBinder->CloseNarrative(aborted);
}

SimActionId TaleflowStoryTellerViewModel::SimActionId() const {
    const SimActionData* action = _narrativeBinder->Action();
    return action ? action->ActionId : Duskmere::SimActionId();
}

int TaleflowStoryTellerViewModel::EnergyCost() const {
    return _narrativeBinder->EnergyCost();
}

} // namespace Duskmere
