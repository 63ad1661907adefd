/*
 * Connects the battle controller to the scene: it gathers the services a fight needs, starts the
 * controller and answers its requests to show fighters, skills and popups. Initialize stores the
 * result callback before starting, and OnBattleEnded hands the result to it at most once. A failed
 * start takes another path to the same end, through a message and a cancelled result. The skill
 * menu is a story whose flowchart is switched on to ask for a choice and off when one is made or
 * the fight stops.
 */
#include "battle/scene/BattleBindable.h"

#include "battle/BattleEvents.h"
#include "battle/config/BattleViewConfig.h"
#include "battle/flow/BattleController.h"
#include "battle/scene/BattleCharacterBindable.h"
#include "battle/scene/BattleViewController.h"
#include "battle/screens/BattleFinishedPopupViewModel.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/skills/ISkillsService.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "story/telling/TaleflowStoryTellerViewModel.h"
#include "ui/messages/GivingUp.h"
#include "ui/messages/IGenericMessagePopupQueue.h"
#include "ui/navigation/IScreensNavigationService.h"

#include <limits>

namespace Duskmere {

void BattleBindable::Describe(TypeBuilder<BattleBindable>& type) {
    using Self = BattleBindable;
    type.Base<BindableSceneBehaviour>();
    type.Properties<&Self::CharactersPlayer, &Self::CharactersEnemy, &Self::CharactersSpacing,
                    &Self::EnvironmentName>();
    type.Inject<&Self::_eventBus, &Self::_clothesService, &Self::_battleViewConfig, &Self::_battlesConfig,
                &Self::_skillsService, &Self::_charactersService, &Self::_navigationService, &Self::_messagePopups,
                &Self::_clock, &Self::_random>();
}

void BattleBindable::Initialize(BattleId battleId, std::optional<SimActionId> simActionId,
                                std::vector<BattleCharacterDefinition> playerCharacters,
                                BattleEndedCallback battleEnded) {
    // The characters are copied into the event here, before they are moved into the member below.
    // The event goes out ahead of the start, so it is sent even for a battle that then fails to
    // start.
    _eventBus
        ->Dispatch(BattleStartedEvent{.BattleId = battleId, .SimActionId = simActionId, .Characters = playerCharacters})
        .Forget();
    _simActionId = std::move(simActionId);
    _playerCharacters = std::move(playerCharacters);
    // This must be set before StartBattle, because GiveUpOnFailedStart returns at once when there
    // is no callback to answer.
    _battleEnded = std::move(battleEnded);
    try {
        StartBattle(battleId);
    } catch (const std::exception&) {
        GiveUpOnFailedStart(std::current_exception());
    }
}

void BattleBindable::GiveUpOnFailedStart(const std::exception_ptr& failure) {
    // An empty callback means that no battle was initialised or that its result has been handed
    // over. The flag lets only the first failure through, so a second one neither logs nor shows
    // another message.
    if (!_battleEnded || std::exchange(_givingUp, true)) {
        return;
    }
    LogBattleFailure(failure);
    // What the fight had started stops with it.
    Dispose();
    // The message may be closed after this object has gone, so the handle is tested before use.
    ShowBattleFailedMessage([self = Handle(this)] {
        if (self) {
            self->OnBattleEnded({.Outcome = BattleResult::BattleOutcome::Cancelled});
        }
    });
}

void BattleBindable::StartBattle(const BattleId& battleId) {
    // The battle gets a generator of its own, seeded by a single draw from the injected one. What
    // it draws afterwards does not advance the shared generator.
    BattleSetup setup{.Bindable = this,
                      .Config = _battlesConfig->GetBattleConfig(battleId),
                      .PlayerCharacters = _playerCharacters,
                      .MaxTurns = _battlesConfig->MaxTurns(),
                      .DeathCooldown = _battlesConfig->DeathCooldown(),
                      .RevivePercent = _battlesConfig->RevivePercent(),
                      .Random = std::make_shared<SeededRandom>(_random->NextInt(0, std::numeric_limits<int>::max())),
                      .SkillsService = _skillsService,
                      .CharactersService = _charactersService,
                      .EventBus = _eventBus};
    // The controller is stored before Start is called, because OnInitializationEnded passes the
    // member on to the view controller.
    _battleController = std::make_shared<BattleController>(std::move(setup), _clock);
    const Handle self(this);
    _battleController->Start([self] { self->OnInitializationEnded(); },
                             [self](const BattleResult& result) { self->OnBattleEnded(result); });
}

void BattleBindable::ForceFinishBattle() {
    // The controller is null before the start and again after Dispose, so leaving is ignored in
    // both cases.
    if (!_battleController || _battleController->IsBattleOver()) {
        return;
    }
    if (_storyViewModel) {
        _storyViewModel->StartFlowchart = false;
    }
    _battleController->ForceFinishBattle();
}

void BattleBindable::Dispose() {
    // The member is cleared before the controller is disposed. Dispose can run twice, after a
    // failed start and again from OnDestroy, and the second run finds nothing to do.
    if (const auto controller = std::exchange(_battleController, nullptr)) {
        controller->Dispose();
    }
}

void BattleBindable::AddCharacter(const CharacterId& characterId, TeamType team) {
    // Every team other than Player goes to the enemy list.
    auto& characters = team == TeamType::Player ? CharactersPlayer : CharactersEnemy;
    characters->Add(
        std::make_shared<BattleCharacterBindable>(_clothesService, _eventBus, characterId, *_battleViewConfig));
}

void BattleBindable::AddEnvironment(const std::string& mapId) {
    EnvironmentName = mapId;
}

void BattleBindable::PresentAvailableSkills(const BattleSkills& skills, SkillChosenCallback onChosenSkill) {
    std::vector<MenuSkillInfo> choices;
    for (const Handle<IBattleSkill>& skill : skills) {
        // Each entry keeps its own skill and a copy of the callback, as the choice is made after
        // this method has returned.
        const auto choose = [self = Handle(this), skill, onChosenSkill] { self->OnChosenSkill(skill, onChosenSkill); };
        choices.push_back({.Skill = skill, .Callback = choose});
    }
    // This only fills the menu; PickSkill is what sets its flowchart going.
    _storyViewModel->SetupAvailableSkills(choices);
}

void BattleBindable::PickSkill() {
    _storyViewModel->StartFlowchart = true;
}

void BattleBindable::ShowBattleFinishedPopup(const BattleResult& battleResult, std::function<void()> popupClosed) {
    const auto data = std::make_shared<BattleFinishedPopupViewModelData>();
    data->BattleResult = battleResult.Outcome;
    // The callback travels inside the popup's data, so nothing about it is kept here.
    data->PopupClosed = std::move(popupClosed);
    _navigationService->PushPopup(GlobalStrings::Popups::BattleFinishedPopup, /*onTop=*/false,
                                  ScreenEnterAnimationType::None, data, PopupBlockerTransparency::SemiTransparent);
}

void BattleBindable::ShowBattleFailedMessage(std::function<void()> messageClosed) {
    // A start can fail before OnStart has found the story view model, hence the check.
    if (_storyViewModel) {
        _storyViewModel->StartFlowchart = false;
    }
    // The cause was logged where the fight failed.
    GiveUp(*_messagePopups, GivenUp::Fight, nullptr, std::move(messageClosed));
}

void BattleBindable::OnCreate() {
    CharactersSpacing = _battleViewConfig->SpawnUnitsSpace;
}

/// By now the story view model has been created, wherever in the scene it stands.
void BattleBindable::OnStart() {
    _storyViewModel = FindOwnStoryViewModel();
    // The story is set up without starting, so the menu waits for PickSkill.
    _storyViewModel->SetupAction(CombatNarrative, nullptr, /*autoStart=*/false);
}

void BattleBindable::OnDestroy() {
    Dispose();
}

/// The story that started the battle has one too, in the scene beneath, and must be left as it is.
Handle<TaleflowStoryTellerViewModel> BattleBindable::FindOwnStoryViewModel() const {
    // The search covers only the scene that holds this node, root by root, and the first match
    // wins. A scene without one yields null.
    for (const auto& root : GetNode().GetScene()->Roots()) {
        if (const auto viewModel = root->GetComponentInChildren<TaleflowStoryTellerViewModel>()) {
            return viewModel;
        }
    }
    return nullptr;
}

void BattleBindable::OnInitializationEnded() {
    GetNode().GetComponentInChildren<BattleViewController>()->Initialize(_eventBus, _battleController);
}

void BattleBindable::OnChosenSkill(Handle<IBattleSkill> skill, SkillChosenCallback onChosenSkill) {
    // The flowchart is switched off before the choice is passed on. If the callback led straight
    // to another PickSkill, switching it off afterwards would undo that.
    _storyViewModel->StartFlowchart = false;
    onChosenSkill(std::move(skill));
}

void BattleBindable::OnBattleEnded(const BattleResult& result) {
    _eventBus
        ->Dispatch(
            BattleEndedEvent{.Characters = _playerCharacters, .SimActionId = _simActionId, .BattleOutcome = result})
        .Forget();
    // The callback is taken out of the member before it is called, so a repeated or nested end
    // cannot deliver a second result. It also makes a later GiveUpOnFailedStart return early. The
    // event above is dispatched first, and on every call.
    if (const auto battleEnded = std::exchange(_battleEnded, nullptr)) {
        battleEnded(result);
    }
}

} // namespace Duskmere
