#pragma once

#include "battle/selection/TeamSelectionPortraitBindable.h"
#include "foundation/eventbus/IEventBus.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

class IBattlesConfig;

/// The three steps before a battle: meeting the enemies, choosing the team, and confirming it.
class CharacterSelectionViewModel final : public ViewModelBase {
public:
    enum class ScreenMode { Enemies, TeamSelection, Confirm };

    /// The heroine included.
    static constexpr int MAX_CHARACTER_COUNT = 4;

    CommandProperty NextCommand{this, "NextCommand", &CharacterSelectionViewModel::OnNextClicked};
    CommandProperty BackCommand{this, "BackCommand", &CharacterSelectionViewModel::OnBackClicked};
    Property<ScreenMode> CurrentScreenMode{this, "CurrentScreenMode"};
    ListProperty<std::shared_ptr<BattleCharacterPortraitBindable>> Enemies{this, "Enemies"};
    ListProperty<std::shared_ptr<TeamSelectionPortraitBindable>> Team{this, "Team"};
    /// Those who can still be picked.
    ListProperty<std::shared_ptr<TeamSelectionPortraitBindable>> Contacts{this, "Contacts"};
    /// 0 while hidden, 1 while shown, and 2 while shown with nobody in it.
    Property<int> ShowContactList{this, "ShowContactList"};
    Property<bool> TeamReady{this, "TeamReady", true};
    /// The game has no contacts at all, owned or not.
    Property<bool> EmptyContactsList{this, "EmptyContactsList"};
    Property<int> EnergyCost{this, "EnergyCost"};

    static void Describe(TypeBuilder<CharacterSelectionViewModel>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnNextClicked();
    void OnBackClicked();
    void OnCharacterPortraitTapped(int idx);
    void OnContactSelected(const BattleCharacterDefinition& definition);
    void OnRemoveCharacterTapped(int idx);

    void BuildTeam();
    void ResetContactList();
    std::shared_ptr<TeamSelectionPortraitBindable> NewEntry() const;
    BattleCharacterDefinition AtPresentLevel(const CharacterId& characterId) const;
    bool IsCharacterSelected(const CharacterId& characterId) const;
    std::vector<BattleCharacterDefinition> FightingTeam() const;

    Injected<ICharactersService> _charactersService;
    Injected<ITagsService> _tagsService;
    Injected<IBattlesConfig> _battlesConfig;
    Injected<IEventBus> _eventBus;
    int _characterSelectionIdx = 0;
};

void Describe(TypeBuilder<CharacterSelectionViewModel::ScreenMode>& type);

} // namespace Duskmere
