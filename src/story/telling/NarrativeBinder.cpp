/*
 * Turns what is bound to it into a running story. A new story info unloads the old script and
 * loads the next with its stage, variables and pending prerequisites; the start flag then works
 * through those prerequisites and plays the start block; a skill list refills the script's menu.
 * _flowchart is null while no story is loaded, and PlayBlock and CloseNarrative need it set. A
 * story ends through CloseNarrative, either directly or after GiveUpStory has told the player.
 */
#include "story/telling/NarrativeBinder.h"

#include "battle/hud/BattleSkillBindable.h"
#include "battle/model/IBattleSkill.h"
#include "databinding/bindings/Binding.h"
#include "databinding/contexts/ContextLookup.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/core/ReportedError.h"
#include "platform/scene/Instantiator.h"
#include "platform/widgets/controls/Button.h"
#include "story/telling/NarrativePrerequisites.h"
#include "story/telling/commands/MenuCommands.h"
#include "story/telling/dialogs/MenuDialog.h"
#include "story/telling/shop/ActionShopPopupViewModel.h"
#include "ui/loading/INarrativeMissionLoader.h"
#include "ui/messages/GivingUp.h"
#include "ui/messages/IGenericMessagePopupQueue.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/SimActionEvents.h"

namespace Duskmere {

void NarrativeBinder::Describe(TypeBuilder<NarrativeBinder>& type) {
    using Self = NarrativeBinder;
    type.Base<Component>();
    type.Fields<&Self::_path>();
    type.Properties<&Self::SetNarrativeStoryInfo, &Self::SetStartFlowChart, &Self::SetSkillsInfo>();
    type.Inject<&Self::_missionLoader, &Self::_instantiator, &Self::_navigationService, &Self::_assets,
                &Self::_messages, &Self::_eventBus>();
}

void NarrativeBinder::Initialize() {
    // Filled before the bindings are made: should one deliver a story at once, LoadNarrative
    // already walks this list.
    _prerequisites = {_instantiator->GetContainer().Create<SpawnCharactersPrerequisite>()};
    Bind(_path, "NarrativeStoryInfo");
    Bind(StartFlowchartPath, "StartFlowChart");
}

void NarrativeBinder::OnDestroy() {
    BindingUtility::RemoveBinding(_bindings, _dataContext);
}

void NarrativeBinder::Bind(const std::string& path, std::string_view property) {
    const auto binding = std::make_shared<Binding>(path, this, property);
    _bindings.push_back(binding);
    BindingUtility::AddBinding({binding}, GetNode(), _dataContext);
}

TaleflowStoryTellerViewModel& NarrativeBinder::ViewModel() const {
    return *GetNode().GetComponent<TaleflowStoryTellerViewModel>();
}

// _narrativeStoryInfo keeps the action alive, and the next story replaces it, so use the pointer
// at once rather than store it.
const SimActionData* NarrativeBinder::Action() const {
    const bool isActivity = _narrativeStoryInfo && _narrativeStoryInfo->NarrativeMissionData;
    return isActivity ? _narrativeStoryInfo->NarrativeMissionData->SimActionData.get() : nullptr;
}

BattleId NarrativeBinder::BattleId() const {
    return Action() && Action()->BattleID ? *Action()->BattleID : Duskmere::BattleId();
}

int NarrativeBinder::EnergyCost() const {
    return Action() ? Action()->EnergyCost : 0;
}

// The old story goes before the new one is looked at, so null just unloads. After a failed load
// the info stays set while _flowchart is null.
void NarrativeBinder::SetNarrativeStoryInfo(std::shared_ptr<NarrativeStoryInfo> info) {
    _narrativeStoryInfo = std::move(info);
    UnloadNarrative();
    if (!_narrativeStoryInfo) {
        return;
    }
    // A binding's setter cannot throw to whoever set the story, so the failure waits for them to ask.
    try {
        LoadNarrative();
    } catch (const std::exception&) {
        // Unloading comes first because UnloadNarrative clears _loadFailure; the other way round
        // the failure would be lost.
        UnloadNarrative();
        _loadFailure = std::current_exception();
    }
}

void NarrativeBinder::RethrowLoadFailure() const {
    if (_loadFailure) {
        std::rethrow_exception(_loadFailure);
    }
}

void NarrativeBinder::LoadNarrative() {
    // _script is set first, so that UnloadNarrative can destroy a story whose later steps fail.
    // The flowchart follows because the stage hangs on its node, the variables are added to it and
    // the prerequisites search its commands.
    _script = &LoadScript();
    _flowchart = &RequireComponent<Flowchart>(*_script);
    _flowchart->OnCommandFailed(
        [self = Handle(this)](const std::exception_ptr& failure) { self->GiveUpStory(failure); });
    LoadStage();
    CreateVariable<TaleflowStoryTellerViewModelVariable>(ViewModelVariableName, &ViewModel());
    CreateVariable<BattleIdVariable>(BattleIdVariableName, BattleId());
    Bind(SkillsInfoPath, "SkillsInfo");
    for (const auto& prerequisite : _prerequisites) {
        if (prerequisite->CheckPrerequisite(*this)) {
            _prerequisitesToExecute.push_back(prerequisite);
        }
    }
}

// Copes with a story that is loaded, half loaded or absent. The members are cleared before the
// script is destroyed, so code that runs meanwhile finds no story.
void NarrativeBinder::UnloadNarrative() {
    _loadFailure = nullptr;
    _givingUp = false;
    CloseShopPopup();
    _prerequisitesToExecute.clear();
    _flowchart = nullptr;
    if (const Handle<Node> script = std::exchange(_script, nullptr)) {
        script->DestroyImmediate();
    }
}

// Without an activity the script comes from StoryAsset, a grinding action needs only its
// SimActionData, and any other activity needs a mission too. Grinding is tested first, since its
// null MissionData would otherwise throw.
Node& NarrativeBinder::LoadScript() {
    if (!_narrativeStoryInfo) {
        throw NullReferenceError("Missing Narrative Data!");
    }
    const auto& activity = _narrativeStoryInfo->NarrativeMissionData;
    if (!activity) {
        return _missionLoader->LoadNarrative(_narrativeStoryInfo->StoryAsset, &GetNode());
    }
    if (activity->GrindingAction) {
        return _missionLoader->LoadNarrativeGrindingAction(*activity->SimActionData, &GetNode());
    }
    if (!activity->MissionData) {
        throw NullReferenceError(Format("The action {0} has no mission", activity->SimActionData->ActionId));
    }
    return _missionLoader->LoadNarrativeSimAction(*activity->MissionData, *activity->SimActionData, &GetNode());
}

void NarrativeBinder::LoadStage() {
    for (const char* path : {CharactersContainerPath, BackgroundCanvasPath}) {
        _instantiator->Instantiate(*_assets->Load<Template>(path), &_flowchart->GetNode());
    }
    // A battle's skill menu is a story too, but nothing ever closes it.
    if (Action()) {
        const auto shop = std::make_shared<ActionShopPopupViewScreenData>(ViewModel().ActionShop);
        // The flag is cleared before the story is given up, so that closing the story afterwards
        // does not pop the popup.
        shop->OnGivenUp = [self = Handle(this)](const std::exception_ptr& failure) {
            if (self) {
                self->_hasShopPopup = false;
                self->GiveUpStory(failure);
            }
        };
        _navigationService->PushOverallPopup(GlobalStrings::Popups::ActionShopPopup, ScreenEnterAnimationType::None,
                                             shop,
                                             /*priority=*/0, PopupBlockerTransparency::Transparent,
                                             /*removeBackgroundBlocker=*/true, /*blurBackground=*/true);
        _hasShopPopup = true;
    }
}

void NarrativeBinder::CloseShopPopup() {
    if (std::exchange(_hasShopPopup, false)) {
        _navigationService->PopOverallPopup(GlobalStrings::Popups::ActionShopPopup, ScreenExitAnimationType::None);
    }
}

// False only hides the menu; blocks that are already running go on.
void NarrativeBinder::SetStartFlowChart(bool start) {
    if (const auto menu = ScriptMenu()) {
        menu->SetActive(start);
    }
    if (start) {
        ExecutePrerequisites();
    }
}

void NarrativeBinder::ExecutePrerequisites() {
    if (_prerequisitesToExecute.empty()) {
        PlayBlock(Flowchart::StartBlockName);
        return;
    }
    // Copied and popped before Execute, because `done` may be called from inside it and re-enter
    // this method. With one step queued, the second pass finds the queue empty and plays the start
    // block; popping later would run the same step again.
    const auto prerequisite = _prerequisitesToExecute.front();
    _prerequisitesToExecute.pop_front();
    prerequisite->Execute(*this, [self = Handle(this)] { self->ExecutePrerequisites(); });
}

void NarrativeBinder::SetSkillsInfo(const std::shared_ptr<SkillList>& skills) {
    // No list, or an empty one, leaves the menu as it stands instead of clearing it.
    if (!skills || skills->IsEmpty()) {
        return;
    }
    MenuDialog& menu = *ScriptMenu();
    menu.Clear();
    for (int index = 0; const auto& offer : *skills) {
        // The index moves on only when the menu took the offer, which keeps buttons and skills
        // paired: if the second of three is refused, the first and third get buttons 0 and 1.
        if (menu.AddOption("", /*interactable=*/true, /*hideOption=*/false, offer->Callback)) {
            const Node& button = menu.CachedButtons()[index++]->GetNode();
            button.GetComponent<IDataContext>()->SetSource(Box(std::make_shared<BattleSkillBindable>(*offer->Skill)));
        }
    }
}

Handle<MenuDialog> NarrativeBinder::ScriptMenu() const {
    if (!_flowchart || !_flowchart->FindBlock(Flowchart::StartBlockName)) {
        return nullptr;
    }
    const auto options = _flowchart->GetCommands<MenuCommand>();
    return options.empty() ? nullptr : options.front()->SetMenuDialog;
}

void NarrativeBinder::PlayBlock(std::string_view blockName) {
    _flowchart->ExecuteBlock(blockName);
}

void NarrativeBinder::GiveUpStory(const std::exception_ptr& failure) {
    // The flag stays set until the next UnloadNarrative, so a story that fails twice shows one
    // message.
    if (std::exchange(_givingUp, true) || !_flowchart) {
        return;
    }
    _flowchart->StopAllBlocks();
    if (const auto* action = Action()) {
        _eventBus->DispatchSync(SimActionGivenUpEvent{.SimActionData = action});
    }
    // The command's failure was logged where it happened, and told too when it was reported.
    const std::exception_ptr told = Platform::WasReported(failure) ? failure : nullptr;
    // The story is closed only in the callback; by then the binder may be gone or its story
    // unloaded, hence both checks.
    GiveUp(*_messages, GivenUp::Story, told, [self = Handle(this)] {
        if (self && self->_flowchart) {
            self->CloseNarrative(/*aborted=*/true);
        }
    });
}

void NarrativeBinder::CloseNarrative(bool aborted) {
    _flowchart->StopAllBlocks();
    CloseShopPopup();
    // The local copy keeps the info and its callback alive even if OnPlayEnd sets another story
    // here.
    if (const auto info = _narrativeStoryInfo; info && info->OnPlayEnd) {
        info->OnPlayEnd(aborted);
    }
}

} // namespace Duskmere
