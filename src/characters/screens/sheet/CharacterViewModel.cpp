/*
 * Runs the character sheet from opening to closing. OnStart shows the identity of the character in
 * the screen data, settles whether it is locked, and then builds the bindables for the rest of the
 * sheet. RefreshLockStatus, GetTabType and HighlightShownTab work as a chain that keeps the lock
 * flags, the shown tab and the coloured button in step. An unlocked contact sends the sheet
 * through that chain again and opens a popup. OnDestroy disposes of what OnStart built.
 */
#include "characters/screens/sheet/CharacterViewModel.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/inventory/IInventoryService.h"
#include "characters/levelup/ILevelUpItemsService.h"
#include "characters/skills/ISkillsService.h"
#include "characters/tags/ITagsService.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/tabs/TabButtonsController.h"

namespace Duskmere {

void CharacterViewModel::Describe(TypeBuilder<CharacterViewModel>& type) {
    using Self = CharacterViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::CharacterId, &Self::CharacterName, &Self::CharacterPlanet, &Self::Rarity,
                    &Self::TabTypeSelected, &Self::Level, &Self::MaxLevel, &Self::IsMainCharacter, &Self::IsLocked,
                    &Self::IsUnlocked, &Self::Tags, &Self::CharacterBindable, &Self::GeneralTab>();
    type.Properties<&Self::OnLevelCommand, &Self::OnUnlockCommand, &Self::OnStatsCommand, &Self::OnPowersCommand,
                    &Self::OnBondCommand>();
    type.Inject<&Self::_container, &Self::_charactersService, &Self::_tagsService, &Self::_clothesService,
                &Self::_eventBus, &Self::_screensNavigationService>();
}

void CharacterViewModel::OnStart() {
    const auto data = GetScreenData<CharacterScreenModelData>();
    // Has to come first: RefreshLockStatus reads CharacterId and IsMainCharacter, which are set
    // here.
    ShowIdentity(data->CharacterId);
    RefreshLockStatus(data->QueuedTab);
    CharacterBindable = std::make_shared<Duskmere::CharacterBindable>(_clothesService, _eventBus, data->CharacterId);
    GeneralTab = _container->Create<GeneralCharacterTabBindable>(data->CharacterId);
    GeneralTab->SetQueuedData(data->QueuedLocation, data->NeededAmount, data->RequiredStat);
    // RefreshCharacter does not load the bond, so a sheet that opens on that tab asks for it here.
    if (data->QueuedTab == TabSelected::Bond && IsUnlocked) {
        GeneralTab->RefreshBondValues();
    }
    // Subscribed last, because the handler uses GeneralTab without checking it.
    Hold(_eventBus->Subscribe<ContactUnlockedEvent>(this));
}

void CharacterViewModel::OnDestroy() {
    // Both bindables are empty until OnStart has set them, hence the checks.
    if (CharacterBindable.Get()) {
        CharacterBindable->Dispose();
    }
    if (GeneralTab.Get()) {
        GeneralTab->Dispose();
    }
}

/// The sheet shows her unlocked first: the unlock is saved whether or not its popup can open.
Task<> CharacterViewModel::OnEvent(ContactUnlockedEvent event) {
    // Naming the level tab takes the sheet off the locked page, whichever tab was showing.
    RefreshLockStatus(TabSelected::Level);
    GeneralTab->RefreshCharacter();
    _screensNavigationService->PushPopup(GlobalStrings::Popups::UnlockContactPopup, /*onTop=*/false,
                                         ScreenEnterAnimationType::None,
                                         std::make_shared<UnlockContactPopupScreenModelData>(event.ContactId));
    return {};
}

void CharacterViewModel::ShowIdentity(const Duskmere::CharacterId& id) {
    const CharacterBaseConfiguration& configuration = _charactersService->GetConfiguration(id);
    CharacterId = id;
    CharacterName = configuration.Name;
    CharacterPlanet = configuration.PlanetId;
    Rarity = configuration.Rarity;
    Level = _charactersService->GetLevel(id);
    MaxLevel = _charactersService->GetMaxLevel(id);
    IsMainCharacter = id == CharacterConstants::MAIN_CHARACTER_ID;
    TagsUtils::InitializeWithTags(*Tags, *_tagsService, configuration.Tags);
}

void CharacterViewModel::RefreshLockStatus(TabSelected requested) {
    // The main character counts as unlocked without being asked about.
    IsLocked = !IsMainCharacter && !_charactersService->IsCharacterOwned(CharacterId);
    IsUnlocked = !IsLocked;
    TabTypeSelected = GetTabType(requested);
    HighlightShownTab();
}

void CharacterViewModel::HighlightShownTab() {
    if (const auto tabs = GetNode().GetComponentInChildren<TabButtonsController>()) {
        // The enumerator's number picks the button: Stats selects 2. The 99 of None does not get
        // here, since GetTabType has replaced it.
        tabs->SelectButton(static_cast<int>(TabTypeSelected.Get()));
    }
}

// A named tab wins even over the lock: Stats requested for a locked character gives Stats. Only
// None looks at IsLocked, which must be up to date by then.
TabSelected CharacterViewModel::GetTabType(TabSelected requested) const {
    if (requested != TabSelected::None) {
        return requested;
    }
    return IsLocked ? TabSelected::Locked : TabSelected::Level;
}

/// The tab row has already coloured the bond's button; the page stays, and so must its tab's colour.
void CharacterViewModel::OnBondPressed() {
    Log::Debug("Bond Not Implemented");
    HighlightShownTab();
}

} // namespace Duskmere
