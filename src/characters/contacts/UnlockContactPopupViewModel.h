/*
 * Declares what the popup for a new contact shows: the character's identity, tags and possible
 * meeting places. The properties are filled in OnStart, and the claim command is the one action
 * the view can trigger.
 */
#pragma once

#include "characters/tags/views/TagBindable.h"
#include "foundation/game/ids/CharacterIds.h"
#include "ui/screens/ViewModelBase.h"
#include "world/screens/map/MapBindables.h"

namespace Duskmere {

class ICharactersService;
class IMapService;
class IScreensNavigationService;
class ISimActionService;

/// Presents a new contact, and the places to which they can be invited.
class UnlockContactPopupViewModel final : public ViewModelBase {
public:
    // The type is qualified because the property has the same name and hides it inside the class.
    Property<Duskmere::CharacterId> CharacterId{this, "CharacterId"};
    Property<RarityType> Rarity{this, "Rarity"};
    Property<Duskmere::PlanetId> PlanetId{this, "PlanetId"};
    Property<std::string> CharacterName{this, "CharacterName"};
    ListProperty<std::shared_ptr<TagBindable>> Tags{this, "Tags"};
    // Holds places from unlocked areas only, so it can be empty.
    ListProperty<std::shared_ptr<LocationDataBindable>> Locations{this, "Locations"};
    // Bound to Claim at its declaration, without a condition, so OnStart has no command to set up.
    CommandProperty OnClaimButtonPressed{this, "OnClaimButtonPressed", &UnlockContactPopupViewModel::Claim};

    static void Describe(TypeBuilder<UnlockContactPopupViewModel>& type);

private:
    void OnStart() override;
    void RefreshLocations(const std::vector<TagId>& contactTags);
    void Claim();

    Injected<ICharactersService> _charactersService;
    Injected<ITagsService> _tagsService;
    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<IMapService> _mapService;
    Injected<ISimActionService> _simActionService;
};

} // namespace Duskmere
