/*
 * Checks the contact list, which splits contacts into owned and suggested, and the popup that
 * introduces a new contact with fitting places. Tests write contact records or edit content first,
 * then open the list or the popup and read its view model and the texts on screen.
 */
#include "ContactsTest.h"
#include "characters/contacts/ContactListViewModel.h"
#include "characters/contacts/UnlockContactPopupViewModel.h"
#include "characters/screens/CharacterScreenData.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

class ContactList : public ContactsTest {
protected:
    ContactListViewModel& Open() {
        OpenHub();
        Play("tap ContactsWidget\nwait ContactListView");
        return Showing<ContactListViewModel>();
    }

    /// An empty place is "-".
    static std::vector<std::string> Names(const ObservableList<std::shared_ptr<ContactListCharacterBindable>>& cards) {
        std::vector<std::string> names;
        for (const auto& card : cards) {
            names.push_back(card->IsEmptyCard ? "-" : card->CharacterName.Get());
        }
        return names;
    }

    std::vector<std::string> PlacesFor(const char* contact) {
        OpenPopup("UnlockContactPopup", std::make_shared<UnlockContactPopupScreenModelData>(CharacterId(contact)));
        std::vector<std::string> places;
        for (const auto& place : *Showing<UnlockContactPopupViewModel>().Locations) {
            places.push_back(place->Name.Get() + (place->IsLocked ? " (locked)" : ""));
        }
        // Claiming closes the popup, so a test can ask for another contact afterwards.
        Play("tap ClaimContact\nabsent UnlockContactPopup");
        return places;
    }
};

TEST_F(ContactList, OwnedContactsShowTheirBondAndOthersTheirShards) {
    // 18 shards against the 15 needed give 18 / 15 = 1.2 below: the progress is not capped at 1.
    SetContact("Bram", {{"Level", 0}, {"ShardsAmount", 18}});
    SetContact("Quenna", {{"BondXp", 25}});
    const ContactListViewModel& list = Open();
    EXPECT_EQ(list.ContactsAmount.Get(), "<color=#FFBC4A>1/4</color>");
    EXPECT_EQ(list.SuggestedContactsAmount.Get(), "<color=#FFBC4A>3</color>");
    // Places come in rows of three, so one owned contact leaves two empty ones.
    EXPECT_THAT(Names(*list.ContactList), ElementsAre("Quenna", "-", "-"));
    EXPECT_THAT(Names(*list.SuggestedContactList), ElementsAre("Bram", "Ilo", "Sable"));
    EXPECT_FLOAT_EQ((*list.ContactList->begin())->BondXpProgress, 0.25F);
    EXPECT_FLOAT_EQ((*list.SuggestedContactList->begin())->UnlockProgress, 1.2F);
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"18/15", "Lv 1"}));
    // Only Bram has enough shards, so the word must appear exactly once.
    EXPECT_THAT(Shown("texts"), Contains("Ready!").Times(1));
    // Ilo and Sable have no shards yet, so the story has not brought them: their cards keep name and face back.
    EXPECT_THAT(Shown("texts"), AllOf(Contains("?").Times(2), Not(Contains("Ilo")), Not(Contains("Sable"))));
    // The run gives a character screen time to appear, so that its absence means the tap did
    // nothing.
    Play("tap Stranger\nrun 0.5\nabsent CharacterView");
}

TEST_F(ContactList, WithEveryoneOwnedAnEmptyRowRemainsAndAFinishedBondIsFull) {
    for (const char* id : {"Bram", "Ilo", "Sable"}) {
        SetContact(id);
    }
    SetContact("Quenna", {{"BondLevel", 5}});
    const ContactListViewModel& list = Open();
    // Four contacts need a second row, filled up to 6 places. The suggested list has nobody left
    // but keeps one row of three.
    EXPECT_THAT(Names(*list.ContactList), ElementsAre("Quenna", "Bram", "Ilo", "Sable", "-", "-"));
    EXPECT_THAT(Names(*list.SuggestedContactList), ElementsAre("-", "-", "-"));
    EXPECT_FLOAT_EQ((*list.ContactList->begin())->BondXpProgress, 1);
}

TEST_F(ContactList, ChangesOnTheCharacterScreenShowOnTheWayBack) {
    // The changes are applied last, so the empty m_Stats replaces the base stats that SetContact
    // fills in.
    SetContact("Bram", {{"Level", 0}, {"ShardsAmount", 5}, {"m_Stats", Json::object()}});
    // The reference is kept while the character screen covers the list, so the same view model
    // must show the changes afterwards.
    const ContactListViewModel& list = Open();
    Play("tap Bram\nwait CharacterView");
    Characters().UnlockCharacter(CharacterId("Bram"));
    Characters().LevelUpCharacter(CharacterConstants::MAIN_CHARACTER_ID);
    // The unlocking brings up its own popup, which has to be claimed before going back.
    Play("tap ClaimContact\ntap TopBarBack\nwait Level 2");
    EXPECT_THAT(Names(*list.ContactList), ElementsAre("Quenna", "Bram", "-"));
}

TEST_F(ContactList, ANewContactIsShownWithThePlacesThatSuitThem) {
    CompleteMissions(4); // the club's dancing shows once Sable has been met there
    EXPECT_THAT(PlacesFor("Bram"), ElementsAre("Lamplighter Park"));
    EXPECT_THAT(PlacesFor("Sable"), ElementsAre("Lamplighter Park", "The Penumbra (locked)"));
}

TEST_F(ContactList, APlaceWhoseHangoutIsStillHiddenIsNotShown) {
    // Puts the picnic behind a step not yet played, which takes away the park, Bram's only place
    // in the test above.
    EditActivity("GAction_Picnic_Invite", {{"_GAUnlockedBy", "MothHunt"}});
    EXPECT_THAT(PlacesFor("Bram"), IsEmpty());
}

} // namespace
} // namespace Duskmere::Testing
