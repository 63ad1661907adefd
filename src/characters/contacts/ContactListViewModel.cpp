/*
 * Builds the contact list screen. Each time the view is enabled, the heroine's card is created or
 * updated and both contact lists are rebuilt. RefreshLists makes a card for each contact, sorts
 * the cards by ownership, writes the counts and then pads the lists to full rows. Pressing a real
 * card pushes the character screen with that card's id.
 */
#include "characters/contacts/ContactListViewModel.h"

#include "characters/screens/CharacterScreenData.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/binders/text/RichTextStringColorUtils.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

namespace {

constexpr std::size_t CardsPerRow = 3;

} // namespace

void ContactListViewModel::Describe(TypeBuilder<ContactListViewModel>& type) {
    using Self = ContactListViewModel;
    type.Base<ViewModelBase>();
    type.Properties<&Self::ContactsAmount, &Self::SuggestedContactsAmount, &Self::MainCharacter, &Self::ContactList,
                    &Self::SuggestedContactList>();
    type.Inject<&Self::_charactersService, &Self::_tagsService, &Self::_screensNavigationService>();
}

void ContactListViewModel::OnEnable() {
    ViewModelBase::OnEnable();
    // The heroine's card is made once and then updated in place, unlike the contact cards, which
    // are replaced.
    if (MainCharacter.Get()) {
        // She may have gained a level on the screen that covered this one.
        MainCharacter->UpdateCharacter(CharacterConstants::MAIN_CHARACTER_ID);
    } else {
        const auto card = std::make_shared<ContactListMainCharacterBindable>(CharacterConstants::MAIN_CHARACTER_ID,
                                                                             _charactersService, *_tagsService);
        SetOpenCharacterProfileOnTouch(*card);
        MainCharacter = card;
    }
    RefreshLists(_charactersService->GetAllContactIds());
}

void ContactListViewModel::RefreshLists(const std::vector<CharacterId>& contactIds) {
    Cards owned;
    Cards suggested;
    for (const CharacterId& id : contactIds) {
        const auto card = std::make_shared<ContactListCharacterBindable>(id, _charactersService, *_tagsService,
                                                                         /*isEmptyCard=*/false);
        SetOpenCharacterProfileOnTouch(*card);
        (card->IsCharacterOwned ? owned : suggested).push_back(card);
    }
    // Counted before FillRows adds its placeholders. With 2 contacts owned out of 7, this shows
    // "2/7" and the suggested count is 5.
    ContactsAmount =
        RichTextStringColorUtils::AddHexColor(Format("{0}/{1}", owned.size(), contactIds.size()), ProgressColor);
    SuggestedContactsAmount = RichTextStringColorUtils::AddHexColor(Format("{0}", suggested.size()), ProgressColor);

    // An empty list of owned contacts stays empty, while the suggested list shows at least one
    // row, even if all its cards are placeholders.
    FillRows(owned, 0);
    FillRows(suggested, CardsPerRow);
    // The vectors are moved from here, so nothing may read their sizes after this point.
    ContactList = std::make_shared<ObservableList<Cards::value_type>>(std::move(owned));
    SuggestedContactList = std::make_shared<ObservableList<Cards::value_type>>(std::move(suggested));
}

void ContactListViewModel::FillRows(Cards& cards, std::size_t atLeast) {
    // Four cards grow to six. No cards stay none when atLeast is 0, and become three when it is 3.
    while (cards.size() < atLeast || cards.size() % CardsPerRow != 0) {
        // The card's constructor looks up a character, so a placeholder borrows the heroine's id;
        // isEmptyCard tells it apart. It gets no press command here.
        cards.push_back(std::make_shared<ContactListCharacterBindable>(
            CharacterConstants::MAIN_CHARACTER_ID, _charactersService, *_tagsService, /*isEmptyCard=*/true));
    }
}

void ContactListViewModel::SetOpenCharacterProfileOnTouch(ContactListCharacterBaseBindable& card) {
    // The id is read from the card when it is pressed, not when the command is made.
    card.OnCharacterPressed = MakeCommand(this, [this, card = Handle<ContactListCharacterBaseBindable>(&card)] {
        const auto data = std::make_shared<CharacterScreenModelData>();
        data->CharacterId = card->CharacterId;
        _screensNavigationService->PushView(GlobalStrings::Views::CharacterView, ScreenEnterAnimationType::None, data);
    });
}

} // namespace Duskmere
