#pragma once

#include "battle/flow/IBattleBindable.h"
#include "databinding/Bindables.h"
#include "foundation/eventbus/IEventBus.h"
#include "ui/Namespaces.h"
#include "ui/scenes/SceneEntryPoints.h"

namespace Platform {
class IClock;
class IRandom;
} // namespace Platform

namespace Duskmere {

class BattleCharacterBindable;
class BattleController;
class BattleViewConfig;
class IBattlesConfig;
class ICharactersService;
class IClothesService;
class IGenericMessagePopupQueue;
class IScreensNavigationService;
class ISkillsService;
class TaleflowStoryTellerViewModel;

/// The battle scene's view model and its one entry point. It starts the battle, lists the fighters for the scene to
/// show, relays the main character's choices to the dialogue menu, and hands the result back.
class BattleBindable final : public BindableSceneBehaviour,
                             public IBattleStarter,
                             public IBattleBindable,
                             public IDisposable {
public:
    /// The story that shows the skill menu.
    static constexpr char CombatNarrative[] = "Narrative/Combat/CombatSkillsMenu";

    ListProperty<std::shared_ptr<BattleCharacterBindable>> CharactersPlayer{this, "CharactersPlayer"};
    ListProperty<std::shared_ptr<BattleCharacterBindable>> CharactersEnemy{this, "CharactersEnemy"};
    Property<float> CharactersSpacing{this, "CharactersSpacing"};
    Property<std::string> EnvironmentName{this, "EnvironmentName"};

    static void Describe(TypeBuilder<BattleBindable>& type);

    void Initialize(BattleId battleId, std::optional<SimActionId> simActionId,
                    std::vector<BattleCharacterDefinition> playerCharacters, BattleEndedCallback battleEnded) override;
    /// The fight ends as cancelled once the player has read why, as when it cannot start.
    void GiveUpOnFailedStart(const std::exception_ptr& failure) override;
    /// The player leaves. It does nothing before the battle has begun, or once it is over.
    void ForceFinishBattle();
    /// Stops whatever the battle still has under way.
    void Dispose() override;

    Node& BattleNode() const override { return GetNode(); }
    void AddCharacter(const CharacterId& characterId, TeamType team) override;
    void AddEnvironment(const std::string& mapId) override;
    void PresentAvailableSkills(const BattleSkills& skills, SkillChosenCallback onChosenSkill) override;
    void PickSkill() override;
    void ShowBattleFinishedPopup(const BattleResult& battleResult, std::function<void()> popupClosed) override;
    void ShowBattleFailedMessage(std::function<void()> messageClosed) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void StartBattle(const BattleId& battleId);
    Handle<TaleflowStoryTellerViewModel> FindOwnStoryViewModel() const;
    void OnInitializationEnded();
    void OnChosenSkill(Handle<IBattleSkill> skill, SkillChosenCallback onChosenSkill);
    void OnBattleEnded(const BattleResult& result);

    Injected<IEventBus> _eventBus;
    Injected<IClothesService> _clothesService;
    Injected<BattleViewConfig> _battleViewConfig;
    Injected<IBattlesConfig> _battlesConfig;
    Injected<ISkillsService> _skillsService;
    Injected<ICharactersService> _charactersService;
    Injected<IScreensNavigationService> _navigationService;
    Injected<IGenericMessagePopupQueue> _messagePopups;
    Injected<IClock> _clock;
    Injected<IRandom> _random;

    std::shared_ptr<BattleController> _battleController;
    Handle<TaleflowStoryTellerViewModel> _storyViewModel;
    std::vector<BattleCharacterDefinition> _playerCharacters;
    std::optional<SimActionId> _simActionId;
    BattleEndedCallback _battleEnded;
    bool _givingUp = false;
};

} // namespace Duskmere
