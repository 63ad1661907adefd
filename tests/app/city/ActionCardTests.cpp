/*
 * Checks the activity cards of a place: their order, what locks them, what their buttons say and
 * how their restrictions are worded. Tests set missions, energy or content, open the hub and walk
 * to a place, then read the cards from its popup. Several change energy or clothes while that
 * popup stays open, because a card has to follow such changes without being reopened. The wording
 * and time format checks call the converter and the formatter directly.
 */
#include "CityTest.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/clothes/IClothesService.h"
#include "characters/stats/IStatsDescriptionService.h"
#include "characters/tags/ITagsService.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/text/RichText.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "world/actions/ISimActionService.h"
#include "world/actions/SimActionEvents.h"
#include "world/calendar/ICalendarService.h"
#include "world/energy/IEnergyService.h"
#include "world/restrictions/Restrictions.h"
#include "world/screens/actions/ActivityMessagePopups.h"
#include "world/screens/map/LocationPopups.h"
#include "world/screens/restrictions/RestrictionBinders.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;

class ActionCards : public CityTest {
protected:
    /// The card whose title ends with `title`, wherever the place's other activities put it.
    Handle<SimActionCardBindable> Card(std::string_view title) {
        // The popup must be up and have run for a moment before its list of cards is read.
        Play("wait InsideLocationPopup\nrun 0.1");
        for (const auto& card : *Get<SceneManager>().FindComponent<InsideLocationPopupViewModel>()->SimActions) {
            // Titles carry markup and a prefix such as "Activity |", so the tags are stripped and
            // just the ending is compared.
            if (StripRichTags(card->Title.Get()).ends_with(title)) {
                return card;
            }
        }
        // Throwing ends the test with the missing title, where an empty handle would fail later
        // and say less.
        throw KeyNotFoundError(Format("No card is titled '{0}'", title));
    }

    /// The titles of the cards that are one of `titles`, in the order shown: the place's other activities left out.
    std::vector<std::string> CardTitlesAmong(const std::vector<std::string>& titles) {
        std::vector<std::string> shown = CardTitles();
        // Erasing keeps the order shown. A missing title makes the result shorter, so comparing it
        // with the list passed in checks presence and order together.
        std::erase_if(shown,
                      [&](const std::string& title) { return std::ranges::find(titles, title) == titles.end(); });
        return shown;
    }
};

// Notes which activity asked for energy each time the event arrives, in order, so that a test can
// tell both who asked and how often.
struct EnergyWatcher final : Object, IEventListener<OutOfEnergyEvent> {
    Task<> OnEvent(OutOfEnergyEvent event) override {
        Wanted.push_back(event.SimActionId.Name());
        return {};
    }

    std::vector<std::string> Wanted;
};

TEST_F(ActionCards, APlaceListsTheMainStoryThenContactsThenEveryActivity) {
    EditContent("config/ContactStories.json", [](Json& rows) { rows[0]["_A1UnlockedBy"] = "TheWatch"; });
    CompleteMissions(1);
    OpenHub();
    Play("tap GoOut\ntap Park");
    const std::vector<std::string> inOrder{"Main Story |  Moths to a Flame 1/2", "Contact Story |  Dead Letter 1/3",
                                           "Activity |  Courier Run", "Activity |  Picnic"};
    EXPECT_EQ(CardTitlesAmong(inOrder), inOrder);
    // Ranks the kinds as 0, 1 and 2, so that the sort check covers every card shown, including
    // activities the list above does not name.
    const auto kindOf = [](const std::string& title) {
        return title.starts_with("Main Story") ? 0 : title.starts_with("Contact Story") ? 1 : 2;
    };
    EXPECT_TRUE(std::ranges::is_sorted(CardTitles(), {}, kindOf));
    Play("wait Quenna should be level 2");

    const auto hidden = Card("Courier Run");
    EXPECT_FALSE(hidden->OnButtonPressed->CanExecute());
    EXPECT_FALSE(hidden->ShowRestrictionButton || hidden->ShowRestrictionIcon) << "only the story can open it";
}

TEST_F(ActionCards, TheWrongTimeSlotCanBeSkipped) {
    CompleteMissions(1);
    SetEnergy(3);
    OpenHub();
    // The mission cannot be played until night. Its "Not yet" button leads to the offer to skip
    // ahead, after which the play button appears.
    Play(R"(tap Play
            tap GoToMission
            absent PlayAction
            tap Not yet
            tap Skip to Night
            wait PlayAction)");
    EXPECT_EQ(Get<ICalendarService>().GetTimeOfDay(), TimeOfDay::NIGHT);
    EXPECT_EQ(Get<ICalendarService>().GetDayOfTheWeek(), DayOfTheWeek::TUESDAY);
}

TEST_F(ActionCards, ACardUnlocksByItselfAsEnergyRefillsAndEndsWithItsPopup) {
    SetEnergy(1);
    OpenHub();
    // The bus gets a raw pointer, so this shared pointer has to keep the watcher alive while the
    // events come in.
    const auto watcher = std::make_shared<EnergyWatcher>();
    Get<IEventBus>().AddListener<OutOfEnergyEvent>(watcher.get());
    // Nothing is tapped between the last two waits: the card changes from "Too tired" to playable
    // on its own as the energy refills.
    Play(R"(tap GoOut
            tap Bakery
            tap Too tired
            wait NotEnoughEnergyPopup
            tap Okay
            wait Too tired
            wait PlayAction)");
    EXPECT_THAT(watcher->Wanted, ElementsAre("GAction_BakeryCounter_Alone"));
    EXPECT_TRUE(Card("Morning Shift")->IsWrongTimeSlot) << "the time counts before the energy";

    // Spending the point again locks the card once more. The short run gives it time to notice.
    Get<IEnergyService>().ConsumeEnergyPoints(1);
    Play("run 0.6");
    const auto card = Card("Something Sweet");
    EXPECT_TRUE(card->IsActionLocked);

    Play("tap CloseButton\nrun 1");
    // The handle does not keep the card alive, so it turns false once the closed popup has let its
    // cards go.
    EXPECT_FALSE(card);
}

TEST_F(ActionCards, AnInvitationIsNeverLockedAndASubscriptionShowsNoFee) {
    SetEnergy(1);
    OpenHub();
    Play("tap GoOut\ntap Park");
    // One point of energy is too little for the bakery counter, as the test above shows, yet it
    // does not lock an invitation.
    EXPECT_FALSE(Card("Picnic")->IsActionLocked);
    EXPECT_EQ(Card("Picnic")->ButtonActionLabel.Get(), "Invite");

    Play("tap CloseButton\ntap YourRoom");
    EXPECT_FALSE(Card("Roda & Chill")->ShouldShowEnergyButton);
    EXPECT_EQ(Card("Roda & Chill")->ButtonActionLabel.Get(), "Go");
}

TEST_F(ActionCards, ARestrictionLiftsAsSoonAsItIsMet) {
    CompleteMissions(2);
    EditContent("config/GrindingActions.json", [](Json& rows) {
        // The row is found by its id, so the test does not depend on the order of the activities.
        for (Json& row : rows) {
            if (row["_GActionID"] == "GAction_CourierRun_Alone") {
                row["_GARestr_Value"] = "Cozy";
            }
        }
    });
    OpenHub();
    Play("tap GoOut\ntap Park\nwait Style Required:\nwait Cozy\nabsent PlayAction");
    // The sweater counts as Cozy. It is put on through the service with the popup open, so the
    // card has to lift the restriction by itself.
    Get<IClothesService>().EquipClothesToCharacter(ClothesId("MossSweater"), CharacterConstants::MAIN_CHARACTER_ID);
    Play("absent Style Required:\nwait PlayAction");
}

TEST_F(ActionCards, RestrictionsArePutIntoWords) {
    OpenHub();
    const Handle<ICharactersService> characters = &Get<ICharactersService>();
    const Handle<ICampaignService> campaign = &Get<ICampaignService>();
    // The format is fixed when a converter is built, so each call makes its own.
    const auto text = [&](std::shared_ptr<IRestriction> restriction, RestrictionDescriptionBinder::Format format) {
        RestrictionDescriptionConverter converter(&Get<IStatsDescriptionService>(), &Get<ITagsService>(), characters,
                                                  format, &Get<ISimActionService>(), campaign,
                                                  &Get<IContactsStoriesService>());
        return converter.Convert(Box(restriction), TypeOf<std::string>()).ToString();
    };
    const auto after = [&](const char* action, const StoryType& story) {
        return std::make_shared<UniqueActionCompletedRestriction>(campaign, SimActionId(action, story));
    };
    using enum RestrictionDescriptionBinder::Format;
    const CharacterId ilo("Ilo");
    const auto charm = std::make_shared<StatRestriction>(characters, ilo, StatType("Charm"), 30);

    // The description states the amount as well as the stat, while the name leaves the 30 out.
    EXPECT_EQ(text(charm, Description), "Charm <sprite=0> 30 required");
    EXPECT_EQ(text(charm, Name), "Charm <sprite=0>");
    EXPECT_EQ(text(std::make_shared<CharacterBondLevelRestriction>(characters, ilo, 2), Name),
              "Ilo bond level should be at least 2");
    // An action inside a mission is worded as the mission's title and its part, here the second of
    // three. The nap further down has no parts and goes by its title alone.
    EXPECT_EQ(text(after("MinutesForSale", StoryType::MAIN), Description),
              "Complete main story objective \"Overdue - Part 2/3\"");
    EXPECT_EQ(text(after("SignedFor", StoryType::COMPANION), Description),
              "Complete main story objective \"Signed For - Part 3/3\"");
    EXPECT_EQ(text(after("GAction_Nap_Alone", StoryType::GRINDING), Description),
              "Complete main story objective \"Take a Nap\"");
    EXPECT_EQ(text(std::make_shared<NullRestriction>(false), Name), "obtaining Doralin");
    // A card may have no restriction, so null has to give empty text and not an error.
    EXPECT_EQ(text(nullptr, Name), "");
}

TEST_F(ActionCards, TappingTheEnergyAgainOpensNoSecondPopup) {
    OpenHub();
    // The half second leaves time for a second popup to appear if the repeated tap had asked for
    // one.
    Play("tap EnergyWidget\ntap EnergyWidget\nrun 0.5");
    EXPECT_THAT(Shown("popups"), ElementsAre("NotEnoughEnergyPopup"));
}

TEST(EnergyPopup, CountsMinutesOnlyAboveSixtySeconds) {
    // Exactly 60 still counts as seconds. From 61 on the time is split: 61 is 1 minute and 1
    // second, and 125 is 2 times 60 plus 5.
    EXPECT_EQ(NotEnoughEnergyPopupViewModel::FormatRestoreTime(60), "60 seconds");
    EXPECT_EQ(NotEnoughEnergyPopupViewModel::FormatRestoreTime(61), "1 minutes 1 seconds");
    EXPECT_EQ(NotEnoughEnergyPopupViewModel::FormatRestoreTime(125), "2 minutes 5 seconds");
}

} // namespace
} // namespace Duskmere::Testing
