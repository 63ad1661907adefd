/*
 * Drives the contact invitation popup, mostly along the hub's own route to the park and otherwise
 * by opening it directly with model data. The fixture opens the picnic in its constructor, so a
 * test only has to arrange contacts, activities or energy before GoToPicnic. Results are then read
 * from the view model that is showing: Guests gives the list with the choice marked, and CanGo
 * tells whether the Go command may run.
 */
#include "ContactsTest.h"
#include "characters/contacts/InviteContactPopupViewModel.h"
#include "characters/screens/CharacterScreenData.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

class Invitation : public ContactsTest {
protected:
    Invitation() { OpenThePicnic(); }

    void GoToPicnic() {
        OpenHub();
        Play("tap GoOut\ntap Park\ntap Invite\nwait InviteContactPopup");
    }

    /// The chosen one is in brackets.
    std::vector<std::string> Guests() {
        std::vector<std::string> names;
        for (const auto& guest : *Showing<InviteContactPopupViewModel>().Contacts) {
            names.push_back(Format(guest->Selected ? "[{0}]" : "{0}", guest->CharacterId().Name()));
        }
        return names;
    }

    bool CanGo() { return Showing<InviteContactPopupViewModel>().OnGoButtonPressed->CanExecute(); }
};

TEST_F(Invitation, AnInvitedContactRestsUntilTheNextDayEvenAfterANewLogin) {
    // A picnic in the last time slot would end with the day, and so would the rest.
    OpenHub();
    Sleep();
    GoToPicnic();
    Play("tap Quenna\ntap StartHangout");
    FinishActivity();

    LogInAgain();
    EXPECT_EQ(Get<IEnergyService>().CurrentEnergyPoints(), 37);
    GoToPicnic();
    Play("wait Busy 1 day");
    const auto quenna = *Showing<InviteContactPopupViewModel>().Contacts->begin();
    EXPECT_FALSE(quenna->ContactCardBindable->OnCharacterPressed->CanExecute());
    EXPECT_FALSE(CanGo());

    Play("tap HomeWidget");
    Sleep();
    GoToPicnic();
    Play("tap Quenna");
    EXPECT_TRUE(CanGo());
}

TEST_F(Invitation, OneOfTheFreeContactsIsChosenAndASecondPressTakesItBack) {
    SetContact("Bram");
    SetContact("Ilo");
    // The cooldown of 2 appears as "Busy 2 days", and Quenna stays in the list while she rests.
    SetContact("Quenna", {{"HangoutCooldown", 2}});
    GoToPicnic();
    EXPECT_THAT(Guests(), ElementsAre("Bram", "Ilo", "Quenna"));
    // Ilo is tapped while Bram is chosen, so the choice has to move: brackets around both names
    // would fail the match.
    Play("wait Busy 2 days\ntap Bram\ntap Ilo");
    EXPECT_THAT(Guests(), ElementsAre("Bram", "[Ilo]", "Quenna"));
    EXPECT_TRUE(CanGo());
    Play("tap Ilo");
    EXPECT_THAT(Guests(), ElementsAre("Bram", "Ilo", "Quenna"));
    EXPECT_FALSE(CanGo());
}

TEST_F(Invitation, OnlyOwnedContactsWhoseTagsSuitThePlaceAreListed) {
    SetContact("Bram");
    OpenHub();
    // Opened directly with a place and an action, so the picnic from the fixture plays no part in
    // who is listed.
    OpenPopup("InviteContactPopup", std::make_shared<InviteContactPopupScreenModelData>(
                                        LocationId("Borough2_Area1_Club"), Action("GAction_Dancing_Invite")));
    EXPECT_THAT(Guests(), ElementsAre("Quenna")) << "Bram is no night owl, and Sable is a stranger";
    Play("tap Quenna");
    EXPECT_FALSE(CanGo()) << "dancing takes a gown";
}

TEST_F(Invitation, TheTimeSlotIsExplainedBeforeTheEnergyAndBothAreFollowed) {
    EditActivity("GAction_Picnic_Invite", {{"_GADay_Slot", "Evening"}});
    SetEnergy(2);
    GoToPicnic();
    // Each tap needs the label that the step before it brings up, so the order of this script is
    // itself the check: first the slot, then the energy.
    Play("tap Quenna\ntap HangoutLater\ntap SkipTime\ntap HangoutNeedsEnergy\nwait NotEnoughEnergyPopup");
    // NotEnoughEnergyPopup lies on top and has to go before the invitation can be used again.
    // Nothing is bought; the skipped clock alone brings StartHangout back.
    Get<IScreensNavigationService>().PopPopup(ScreenExitAnimationType::None);
    Play("skip-clock 3600\nwait StartHangout");
    EXPECT_TRUE(CanGo());
}

TEST_F(Invitation, WithoutAPlaceThePopupIsEmpty) {
    OpenPopup("InviteContactPopup", nullptr);
    EXPECT_THAT(Guests(), IsEmpty());
    Play("tap CloseButton\nabsent InviteContactPopup");
}

} // namespace
} // namespace Duskmere::Testing
