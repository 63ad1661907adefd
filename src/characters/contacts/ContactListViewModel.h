#pragma once

#include "characters/contacts/ContactCards.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

class IScreensNavigationService;

/// The heroine, the contacts she has, and those whose shards she is still collecting. The lists are made anew whenever
/// the view comes back into sight.
class ContactListViewModel final : public ViewModelBase {
public:
    static constexpr char ProgressColor[] = "#FFBC4A";

    Property<std::string> ContactsAmount{this, "ContactsAmount"};
    Property<std::string> SuggestedContactsAmount{this, "SuggestedContactsAmount"};
    Property<std::shared_ptr<ContactListMainCharacterBindable>> MainCharacter{this, "MainCharacter"};
    // Empty cards fill up the last row of each.
    ListProperty<std::shared_ptr<ContactListCharacterBindable>> ContactList{this, "ContactList"};
    ListProperty<std::shared_ptr<ContactListCharacterBindable>> SuggestedContactList{this, "SuggestedContactList"};

    static void Describe(TypeBuilder<ContactListViewModel>& type);

private:
    using Cards = std::vector<std::shared_ptr<ContactListCharacterBindable>>;

    void OnEnable() override;
    void RefreshLists(const std::vector<CharacterId>& contactIds);
    void FillRows(Cards& cards, std::size_t atLeast);
    void SetOpenCharacterProfileOnTouch(ContactListCharacterBaseBindable& card);

    Injected<ICharactersService> _charactersService;
    Injected<ITagsService> _tagsService;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
