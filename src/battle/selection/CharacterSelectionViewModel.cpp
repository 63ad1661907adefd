/*
 * Drives the selection screen as a small state machine over CurrentScreenMode, which Next and Back
 * move one step at a time. At either end they call back into the screen data, with the team or
 * with a cancel. Team slots and the entries in Contacts are the same kind of bindable with
 * different actions. A tap on a slot stores its index in _characterSelectionIdx, and a later pick
 * from the list fills that slot. Each change to the team ends in ResetContactList, which works out
 * the list again from Team.
 */
#include "battle/selection/CharacterSelectionViewModel.h"

#include "battle/BattleEvents.h"
#include "battle/config/IBattlesConfig.h"
#include "battle/selection/CharacterSelectionViewModelData.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/tags/ITagsService.h"
#include "foundation/eventbus/IEventBus.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void Describe(TypeBuilder<CharacterSelectionViewModel::ScreenMode>& type) {
    using enum CharacterSelectionViewModel::ScreenMode;
    type.Values<Enemies, TeamSelection, Confirm>();
}

void CharacterSelectionViewModel::Describe(TypeBuilder<CharacterSelectionViewModel>& type) {
    using Self = CharacterSelectionViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::NextCommand, &Self::BackCommand, &Self::CurrentScreenMode, &Self::Enemies, &Self::Team,
                    &Self::Contacts, &Self::ShowContactList, &Self::TeamReady, &Self::EmptyContactsList,
                    &Self::EnergyCost>();
    type.Inject<&Self::_charactersService, &Self::_tagsService, &Self::_battlesConfig, &Self::_eventBus>();
}

void CharacterSelectionViewModel::OnStart() {
    const auto data = GetScreenData<CharacterSelectionViewModelData>();
    EnergyCost = data->EnergyCost;
    for (const BattleCharacterDefinition& enemy : _battlesConfig->GetBattleConfig(data->BattleId).Enemies) {
        Enemies->Add(std::make_shared<BattleCharacterPortraitBindable>(enemy, _charactersService, _tagsService));
    }
    // The team has to be built first, because ResetContactList leaves out whoever already has a
    // slot.
    BuildTeam();
    ResetContactList();
    UseCustomBackMethod([self = Handle(this)] { self->OnBackClicked(); });
    _eventBus->Dispatch(CharacterSelectionViewOpenedEvent{.BattleId = data->BattleId}).Forget();
}

void CharacterSelectionViewModel::OnDestroy() {
    // Undoes the UseCustomBackMethod call from OnStart, so the back action no longer leads to this
    // view model.
    UseDefaultBackMethod();
}

// Each step closes the contact list first. Confirm hands over the team and leaves the mode as it
// is.
void CharacterSelectionViewModel::OnNextClicked() {
    ShowContactList = 0;
    switch (CurrentScreenMode.Get()) {
    case ScreenMode::Enemies: CurrentScreenMode = ScreenMode::TeamSelection; return;
    case ScreenMode::TeamSelection: CurrentScreenMode = ScreenMode::Confirm; return;
    case ScreenMode::Confirm:
        GetScreenData<CharacterSelectionViewModelData>().Lock()->CharactersSelected(FightingTeam());
        return;
    }
    // Each known mode returns above, so this is reached only by a value outside the enum's three.
    throw ArgumentOutOfRangeError("CurrentScreenMode");
}

// Mirrors OnNextClicked: Confirm goes back to TeamSelection, that goes back to Enemies, and from
// Enemies the selection is cancelled.
void CharacterSelectionViewModel::OnBackClicked() {
    ShowContactList = 0;
    switch (CurrentScreenMode.Get()) {
    case ScreenMode::Enemies: GetScreenData<CharacterSelectionViewModelData>().Lock()->SelectionCanceled(); return;
    case ScreenMode::TeamSelection: CurrentScreenMode = ScreenMode::Enemies; return;
    case ScreenMode::Confirm: CurrentScreenMode = ScreenMode::TeamSelection; return;
    }
    throw ArgumentOutOfRangeError("CurrentScreenMode");
}

void CharacterSelectionViewModel::OnCharacterPortraitTapped(int idx) {
    // Remembered until OnContactSelected, which is not told which slot the list was opened for.
    _characterSelectionIdx = idx;
    ShowContactList = Contacts->Count() == 0 ? 2 : 1;
}

void CharacterSelectionViewModel::OnContactSelected(const BattleCharacterDefinition& definition) {
    const auto& slot = (*Team)[_characterSelectionIdx];
    // A fighter already in the slot is replaced. The reset below then lists that contact again and
    // drops the one just picked.
    slot->SetCharacter(definition);
    slot->ToggleRemove(true);
    ResetContactList();
}

void CharacterSelectionViewModel::OnRemoveCharacterTapped(int idx) {
    (*Team)[idx]->RemoveCharacter();
    ResetContactList();
}

void CharacterSelectionViewModel::BuildTeam() {
    const auto heroine = NewEntry();
    heroine->SetEvents(/*required=*/true, /*showRemove=*/false, nullptr, nullptr);
    heroine->SetCharacter(AtPresentLevel(CharacterConstants::MAIN_CHARACTER_ID));
    Team->Add(heroine);
    const Handle self(this);
    // Slot 0 is the heroine's, so with a maximum of 4 the free slots are 1, 2 and 3. Each lambda
    // copies its idx, which must match the slot's place in Team because both handlers index Team
    // with it.
    for (int idx = 1; idx < MAX_CHARACTER_COUNT; ++idx) {
        const auto slot = NewEntry();
        slot->SetEvents(/*required=*/false, /*showRemove=*/false, [self, idx] { self->OnCharacterPortraitTapped(idx); },
                        [self, idx] { self->OnRemoveCharacterTapped(idx); });
        Team->Add(slot);
    }
}

/// Hides the list, and fills it with the owned contacts who have no place in the team.
void CharacterSelectionViewModel::ResetContactList() {
    ShowContactList = 0;
    Contacts->Clear();
    const std::vector<CharacterId> contactIds = _charactersService->GetAllContactIds();
    // Taken from the full list, before the filter below. With five contacts of whom none is owned,
    // Contacts ends up empty while this stays false.
    EmptyContactsList = contactIds.empty();
    const Handle self(this);
    for (const CharacterId& id : contactIds) {
        if (!_charactersService->IsCharacterOwned(id) || IsCharacterSelected(id)) {
            continue;
        }
        const BattleCharacterDefinition definition = AtPresentLevel(id);
        const auto contact = NewEntry();
        // The definition is captured by value, so a pick uses the level read when the list was
        // filled.
        contact->SetEvents(/*required=*/false, /*showRemove=*/false,
                           [self, definition] { self->OnContactSelected(definition); },
                           [self] { self->ResetContactList(); });
        contact->SetCharacter(definition);
        Contacts->Add(contact);
    }
}

std::shared_ptr<TeamSelectionPortraitBindable> CharacterSelectionViewModel::NewEntry() const {
    return std::make_shared<TeamSelectionPortraitBindable>(_charactersService, _tagsService);
}

BattleCharacterDefinition CharacterSelectionViewModel::AtPresentLevel(const CharacterId& characterId) const {
    return {characterId, _charactersService->GetLevel(characterId)};
}

bool CharacterSelectionViewModel::IsCharacterSelected(const CharacterId& characterId) const {
    return std::ranges::any_of(*Team, [&](const auto& slot) { return slot->Shows(characterId); });
}

// Empty slots are skipped and the order is kept. A team of heroine, empty, contact, empty gives
// two fighters with the heroine first, as the receiver of CharactersSelected expects.
std::vector<BattleCharacterDefinition> CharacterSelectionViewModel::FightingTeam() const {
    std::vector<BattleCharacterDefinition> fighters;
    for (const auto& slot : *Team) {
        if (const auto& fighter = slot->GetCharacter()) {
            fighters.push_back(*fighter);
        }
    }
    return fighters;
}

} // namespace Duskmere
