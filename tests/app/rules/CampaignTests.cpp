/*
 * Plays the main story through the real services and checks its totals, its saved form, its
 * aborted and failed endings, and the login errors that broken content rows cause. NextAction asks
 * the campaign service what is open, and the tests drive actions through Begin and Complete of
 * RulesTest. Content is changed in Config before StartSession, whose build and login read it.
 * Expected counts such as 14 actions come from the content and change with it.
 */
#include "RulesTest.h"
#include "characters/clothes/IClothesService.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/MissionEvents.h"
#include "story/missions/catalogue/StoryData.h"
#include "world/actions/SimActionUtils.h"
#include "world/energy/IEnergyService.h"
#include "world/map/IMapService.h"

namespace Duskmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Campaign : public RulesTest {
protected:
    // No active chapter gives null, which is what ends the play-through loop. Within an active
    // chapter the active mission must have an open action, because at(0) throws on an empty list.
    Handle<const SimActionData> NextAction() {
        const ICampaignService& campaign = Get<ICampaignService>();
        const auto chapter = campaign.GetActiveChapter();
        return chapter ? campaign.GetActiveUniqueActionsForMission(*campaign.GetActiveMissionData(*chapter)).at(0)
                       : nullptr;
    }

    // Asks the map about the place, apart from the action itself: the campaign can offer an action
    // whose location is still locked.
    bool IsPlaceLocked(const SimActionData& action) {
        return Get<IMapService>().GetLocation(action.LocationId)->IsLocked();
    }

    /// What the main story's rows promise of a resource, for certain.
    int Promised(const std::string& resource) {
        int total = 0;
        // A reward is spread over two columns with the same prefix, so the amount is read from the
        // key in which _Name is replaced by _Amount. A name without its amount column makes at()
        // throw, so an incomplete pair cannot quietly lower the total.
        for (const Json& row : Config["MainStory"]) {
            for (const auto& [key, cell] : row.items()) {
                if (key.ends_with("_Name") && cell == resource) {
                    total += row.at(ReplaceAll(key, "_Name", "_Amount")).get<int>();
                }
            }
        }
        return total;
    }
};

TEST_F(Campaign, ANewPlayerFinishesItWithoutWaitingThoughEveryActionIsASessionOfItsOwn) {
    Testing::EventRecorder<ChapterCompletedEvent> chapters(*Bus);
    Testing::EventRecorder<VolumeCompletedEvent> volumes(*Bus);
    StartSession();
    const int coinsAtFirst = Held("Coins");

    int played = 0;
    for (; NextAction(); ++played) {
        const std::string name = NextAction()->ActionId.Name();
        if (IsPlaceLocked(*Action(name))) {
            // Wearing the gown is what opens this one place, and the assertion after the block
            // checks the lock again. Another locked place fails here by name.
            EXPECT_EQ(name, "TorchSinger");
            Get<IClothesService>().EquipClothesToCharacter(ClothesId("OdilesGown"),
                                                           CharacterConstants::MAIN_CHARACTER_ID);
        }
        ASSERT_FALSE(IsPlaceLocked(*Action(name))) << name;
        ASSERT_TRUE(
            SimActionUtils::CanPlayerEnterSimAction(*Action(name), Get<ICalendarService>(), Get<IEnergyService>()))
            << name;
        Complete(name);
        // Logging in after each action makes progress, energy and calendar survive a save and a
        // load before the next action is chosen.
        LogInAgain();
    }

    EXPECT_EQ(played, 14);
    EXPECT_EQ(Now(), "SAT Night");
    // Holds only if the story takes no coins on balance and the logins neither repeat nor lose a
    // reward.
    EXPECT_EQ(Held("Coins"), coinsAtFirst + Promised("Coins"));
    EXPECT_EQ(chapters.Events.size(), 3);
    EXPECT_EQ(volumes.Events.size(), 2);
    EXPECT_FALSE(Get<ICampaignService>().HasMissionsLeft());
}

TEST_F(Campaign, ProgressIsSavedAtOnceInItsNestedForm) {
    StartSession();
    Complete("TheWatch");

    // Reads what the saver was already given, with no new login in between, so it shows that
    // completing the action saved by itself.
    const Json saved = ParseJson(Saver->States.back());
    const Json record = R"([{"Key":"TheWatch,Main","Value":true},{"Key":"BreadAndAnswers,Main","Value":false}])";
    // The list of actions is text, not a JSON list. It is quoted to become the Value of its
    // mission, and the outer list is then quoted again to become one string entry, hence the
    // repeated WriteJson.
    const Json records = Json::array({{{"Key", "ThirteenOClock,Main"}, {"Value", WriteJson(record)}}});
    EXPECT_EQ(WriteJson(saved["MissionsUserDataService"]),
              "[[],[],[]," + WriteJson(Json(WriteJson(records))) + R"(,",Main"])");
    EXPECT_EQ(WriteJson(saved["CalendarUserData"]), R"([{"Name":"Day"},{"Name":"TUE"}])");

    for (const char* name : {"BreadAndAnswers", "SpecialDelivery", "MothHunt"}) {
        Complete(name);
    }
    LogInAgain();
    // Both finished missions have left the progress text, which is back to "[]", and stand by id
    // in the third entry. The finished chapter stands in the second.
    EXPECT_EQ(SavedText("MissionsUserDataService"),
              R"([[],[{"Name":"Chapter1","StoryType":{"Name":"Main"}}],)"
              R"(["ThirteenOClock,Main","MothsToAFlame,Main"],"[]","MothHunt,Main"])");
}

TEST_F(Campaign, AnAbortedStoryCostsNothingAndAFailedEndStillReturnsToTheHub) {
    StartSession();
    const Json before = SavedState();
    Begin("BreadAndAnswers");
    // True means aborted. The whole saved state must then equal the one taken before Begin.
    Stories->End(true);
    EXPECT_EQ(SavedState(), before);

    Begin("BreadAndAnswers");
    // The energy goes while the story is already playing, so its cost cannot be paid at the end.
    // That failure is logged, not thrown, and the hub still loads: one return for the aborted run
    // and one for this, 2 in total.
    Get<IEnergyService>().ConsumeEnergyPoints(Held("Energy"));
    Stories->End(false);
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("not enough")));
    EXPECT_EQ(Stories->ReturnsToTheHub, 2);
}

TEST_F(Campaign, ARowThatBreaksARuleFailsTheLoginAndSaysWhere) {
    const std::tuple<const char*, const char*, Json, const char*> cases[] = {
        {"MainStory", "_A2UnlockedBy", "SixtyMinutes", R"("MainStory", row 1, key "_A2UnlockedBy")"},
        {"MainStory", "_A2ID", "TheWatch", "Trying to add TheWatch multiples times"},
        {"MainStory", "_A1Day_Slot", "Night", "daySlot"},
        {"GrindingActions", "_Place_ID", "Atlantis", R"("Atlantis" is not on the map)"},
        {"GrindingActions", "_GA_SpecialTooltip", "{Weather}", "The tooltip Weather is not supported"},
    };
    const Json sound = Config;
    for (const auto& [section, key, value, message] : cases) {
        // Starting from sound content again leaves one broken cell per case, so a message can come
        // from that cell alone. Messages count rows from 1: index 0 below is reported as row 1.
        Config = sound;
        Config[section][0][key] = value;
        EXPECT_THAT([&] { StartSession(); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
    // A login that fails must not save, or it would overwrite the player's progress.
    EXPECT_THAT(Saver->States, testing::IsEmpty());
}

} // namespace
} // namespace Duskmere
