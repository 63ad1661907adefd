/*
 * Adds the view models, bindables and binders behind the contact list and its popups to the type
 * registry.
 */
#include "characters/contacts/ContactTypes.h"

#include "characters/contacts/ContactListViewModel.h"
#include "characters/contacts/InviteContactPopupViewModel.h"
#include "characters/contacts/UnlockContactPopupViewModel.h"
#include "characters/icons/CharacterBinders.h"
#include "characters/icons/RarityVisuals.h"
#include "platform/reflection/TypeRegistry.h"

namespace Duskmere {

void RegisterContactTypes(TypeRegistry& types) {
    types.Add<ContactListViewModel, InviteContactPopupViewModel, UnlockContactPopupViewModel>();
    // TagBindable belongs to the tags code but is registered here, as the cards and popups hold
    // lists of it.
    types.Add<TagBindable, ContactListCharacterBindable, ContactListMainCharacterBindable, InviteContactBindable>();
    // The concrete picture binders are added; their common base, CharacterPictureBinder, is not
    // listed.
    types.Add<CharacterIconBinder, ShardsIconBinder, CharacterPortraitBinder, CharacterNameBinder>();
    types.Add<RarityVisualDataDictionaryInstaller, RarityColorBinder, RarityNameBinder>();
}

} // namespace Duskmere
