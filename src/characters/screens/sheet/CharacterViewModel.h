/*
 * Holds what the sheet's view binds to. Identity and level are written once at the start, while
 * the lock flags are written again when a contact is unlocked. Four of the tab commands only
 * change TabTypeSelected; the bond's leaves it as it is. Stats, shards, levelling up and bond
 * values belong to GeneralTab.
 */
#pragma once

#include "characters/model/CharacterBindable.h"
#include "characters/screens/CharacterScreenData.h"
#include "characters/screens/sheet/GeneralCharacterTabBindable.h"
#include "characters/tags/views/TagBindable.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// The sheet of one character: who it is, whether it has joined, and which tab shows.
class CharacterViewModel final : public ViewModelBase, IEventListener<ContactUnlockedEvent> {
public:
    // Inside the class this name hides the type of the same name, so the type is written with its
    // namespace.
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<std::string> CharacterName{this, "CharacterName"};
    Property<PlanetId> CharacterPlanet{this, "CharacterPlanet"};
    Property<RarityType> Rarity{this, "Rarity"};
    Property<TabSelected> TabTypeSelected{this, "TabTypeSelected"};
    // As they were when the screen started; the general tab has the present ones.
    Property<int> Level{this, "Level"};
    Property<int> MaxLevel{this, "MaxLevel"};
    Property<bool> IsMainCharacter{this, "IsMainCharacter"};
    // Set together with IsUnlocked in RefreshLockStatus; the two are always opposites there.
    Property<bool> IsLocked{this, "IsLocked"};
    Property<bool> IsUnlocked{this, "IsUnlocked"};
    ListProperty<std::shared_ptr<TagBindable>> Tags{this, "Tags"};
    Property<std::shared_ptr<Duskmere::CharacterBindable>> CharacterBindable{this, "CharacterBindable"};
    // Empty until OnStart creates it. OnDestroy disposes of it, which ends its event subscription.
    Property<std::shared_ptr<GeneralCharacterTabBindable>> GeneralTab{this, "GeneralTab"};
    CommandProperty OnLevelCommand{this, "OnLevelCommand", [this] { TabTypeSelected = TabSelected::Level; }};
    // Only turns to the locked page. The unlocking itself is OnUnlockPressed of GeneralTab.
    CommandProperty OnUnlockCommand{this, "OnUnlockCommand", [this] { TabTypeSelected = TabSelected::Locked; }};
    CommandProperty OnStatsCommand{this, "OnStatsCommand", [this] { TabTypeSelected = TabSelected::Stats; }};
    CommandProperty OnPowersCommand{this, "OnPowersCommand", [this] { TabTypeSelected = TabSelected::Powers; }};
    CommandProperty OnBondCommand{this, "OnBondCommand", &CharacterViewModel::OnBondPressed};

    static void Describe(TypeBuilder<CharacterViewModel>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> OnEvent(ContactUnlockedEvent event) override;

    void ShowIdentity(const Duskmere::CharacterId& id);
    // Needs the id and IsMainCharacter from ShowIdentity.
    void RefreshLockStatus(TabSelected requested);
    void HighlightShownTab();
    TabSelected GetTabType(TabSelected requested) const;
    void OnBondPressed();

    Injected<Container> _container;
    Injected<ICharactersService> _charactersService;
    Injected<ITagsService> _tagsService;
    Injected<IClothesService> _clothesService;
    Injected<IEventBus> _eventBus;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
