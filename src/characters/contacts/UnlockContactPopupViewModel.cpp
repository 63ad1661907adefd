/*
 * Fills the popup for a new contact from that character's configuration. OnStart copies the
 * identity and the tags, then RefreshLocations gathers the unlocked places that suit those tags.
 * Claim closes the popup and changes nothing about the contact.
 */
#include "characters/contacts/UnlockContactPopupViewModel.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/screens/CharacterScreenData.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionUtils.h"
#include "world/map/IMapService.h"

namespace Duskmere {

void UnlockContactPopupViewModel::Describe(TypeBuilder<UnlockContactPopupViewModel>& type) {
    using Self = UnlockContactPopupViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::CharacterId, &Self::Rarity, &Self::PlanetId, &Self::CharacterName, &Self::Tags,
                    &Self::Locations, &Self::OnClaimButtonPressed>();
    type.Inject<&Self::_charactersService, &Self::_tagsService, &Self::_screensNavigationService, &Self::_mapService,
                &Self::_simActionService>();
}

void UnlockContactPopupViewModel::OnStart() {
    // Whoever pushes this popup has to pass its screen data. The id is stored first because the
    // configuration lookup below reads it back.
    CharacterId = GetScreenData<UnlockContactPopupScreenModelData>()->CharacterId;
    const CharacterBaseConfiguration& contact = _charactersService->GetConfiguration(CharacterId);
    Rarity = contact.Rarity;
    PlanetId = contact.PlanetId;
    CharacterName = contact.Name;
    TagsUtils::InitializeWithTags(*Tags, *_tagsService, contact.Tags);
    RefreshLocations(contact.Tags);
}

void UnlockContactPopupViewModel::RefreshLocations(const std::vector<TagId>& contactTags) {
    // Cleared first so that a repeated call does not list a place twice.
    Locations->Clear();
    for (const auto& location : _mapService->GetAllLocationsFromUnlockedAreas()) {
        // Both conditions are needed: a place with suitable tags is left out if none of its
        // GrindingActions is a hangout. The tags are tested first, so actions are looked up just
        // for places that match.
        if (_tagsService->AreTagsCompatible(location->Tags, contactTags) &&
            HangoutUtils::IsAnySimActionHangoutAction(*_simActionService, location->GrindingActions)) {
            Locations->Add(LocationDataBindable::FromLocationData(location->Id, *location));
        }
    }
}

void UnlockContactPopupViewModel::Claim() {
    _screensNavigationService->PopPopup(ScreenExitAnimationType::None);
}

} // namespace Duskmere
