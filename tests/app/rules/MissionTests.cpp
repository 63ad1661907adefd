/*
 * Checks how missions are offered, settled, saved and reloaded, for the main story and for the
 * contacts' stories. Tests play actions through Complete, then ask the campaign or contacts
 * service what is on offer, or compare the events noted by Chronicle with an exact sequence.
 * Content is reshaped in Config before StartSession, and saved progress is reshaped in the edit
 * callback of LogInAgain. The last test works on MissionProgression alone, without a session.
 */
#include "RulesTest.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/rewards/RewardsGivenEvent.h"
#include "foundation/game/saving/JsonUtils.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "story/missions/MissionEvents.h"

namespace Duskmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes in one list, in the order of their coming, the events that a finished action sets off.
class Chronicle final : public Object,
                        IEventListener<CalendarChangeNotificationEvent>,
                        IEventListener<RewardsGivenEvent>,
                        IEventListener<UniqueActionUnlockedEvent>,
                        IEventListener<MissionDoneEvent>,
                        IEventListener<ChapterCompletedEvent>,
                        IEventListener<VolumeCompletedEvent> {
public:
    explicit Chronicle(IEventBus& bus)
        : _listening(bus.Subscribe<CalendarChangeNotificationEvent, RewardsGivenEvent, UniqueActionUnlockedEvent,
                                   MissionDoneEvent, ChapterCompletedEvent, VolumeCompletedEvent>(this)) {}

    // Empties the list as it returns it, so a check sees just the events since the previous call.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    Task<> OnEvent(CalendarChangeNotificationEvent) override { return Note("time"); }
    // Notes the first reward alone, and at(0) throws if the event carries none.
    Task<> OnEvent(RewardsGivenEvent event) override {
        return Note(Format("{0} gives {1}", event.SourceId, event.GivenRewards.at(0).Name));
    }
    // An activity belongs to no mission, so its brackets stay empty, as in "unlocks
    // GAction_CourierRun_Alone []".
    Task<> OnEvent(UniqueActionUnlockedEvent event) override {
        return Note(Format("unlocks {0} [{1}]", event.ActionId, event.MissionId));
    }
    Task<> OnEvent(MissionDoneEvent event) override {
        return Note(Format("mission {0}", event.MissionData->MissionId));
    }
    Task<> OnEvent(ChapterCompletedEvent event) override { return Note(Format("chapter {0}", event.ChapterId)); }
    Task<> OnEvent(VolumeCompletedEvent event) override { return Note(Format("volume {0}", event.StoryVolumeId)); }

    // The line is stored before the handler returns, so the order of lines is the order in which
    // the handlers were called.
    Task<> Note(std::string line) {
        _lines.push_back(std::move(line));
        return {};
    }

    std::vector<std::string> _lines;
    // Declared after _lines, so it is set up last and destroyed first: the list exists before an
    // event can arrive and outlives the subscription.
    Subscription _listening;
};

// Keeps the order of the missions, since ElementsAre compares position by position.
std::vector<std::string> Names(const std::vector<Handle<const MissionData>>& missions) {
    std::vector<std::string> names;
    for (const auto& mission : missions) {
        names.push_back(mission->MissionId.Name());
    }
    return names;
}

class Missions : public RulesTest {
protected:
    // Fetched anew on each call, because LogInAgain replaces the services and a kept reference
    // would dangle.
    ICampaignService& Campaign() { return Get<ICampaignService>(); }
    IContactsStoriesService& Contacts() { return Get<IContactsStoriesService>(); }

    // Plays the actions in the order given, which matters wherever the end of one opens the next.
    void CompleteAll(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Complete(name);
        }
    }

    const LocationId Room{"Borough1_Area1_YourRoomDay"};
    const LocationId Park{"Borough1_Area1_Park"};
};

TEST_F(Missions, AFinishedActionIsSettledInTheOrderThatTheRewardScreensRelyOn) {
    // Of the activities that the mission's end unlocks, the Courier Run stands for them all.
    Json& activities = Config["GrindingActions"];
    for (auto row = activities.begin(); row != activities.end();) {
        const bool isAnother =
            row->value("_GAUnlockedBy", "") == "MothHunt" && (*row)["_GActionID"] != "GAction_CourierRun_Alone";
        // erase returns the row after the removed one, so the loop header must not advance as
        // well, or a row would be skipped.
        row = isAnother ? activities.erase(row) : row + 1;
    }
    StartSession();
    // Begins listening after the login, so events raised while logging in stay out of the list.
    Chronicle chronicle(*Bus);
    Complete("GAction_LanternParade_Alone");
    EXPECT_THAT(chronicle.Take(), ElementsAre("time", "GAction_LanternParade_Alone gives Stardust",
                                              "GAction_LanternParade_Alone gives Coins"));

    CompleteAll({"TheWatch", "BreadAndAnswers", "SpecialDelivery"});
    // Drops what the three preparing actions set off, leaving the events of MothHunt alone to
    // compare.
    chronicle.Take();
    Complete("MothHunt");
    // The clock moves first, then come the action's own reward and the unlocks. The mission's
    // reward follows the unlocks, and the mission is reported before the chapter that it closes.
    EXPECT_THAT(chronicle.Take(),
                ElementsAre("time", "MothHunt gives Courage", "unlocks TheLedger [Overdue]",
                            "unlocks DeadLetter [ReturnToSender]", "unlocks GAction_CourierRun_Alone []",
                            "MothsToAFlame gives Bram", "mission MothsToAFlame", "chapter Chapter1"));
}

TEST_F(Missions, AContactsStoryEndsWithItsVolumeWhichLosesItsStoryTypeOnReloading) {
    StartSession();
    CompleteAll({"DeadLetter", "WrongAddress"});
    Chronicle chronicle(*Bus);
    Complete("SignedFor");

    // The action and its mission each give a reward, in that order. This one mission then closes
    // its chapter, and the chapter its volume, from the inside out.
    EXPECT_THAT(chronicle.Take(), ElementsAre("time", "SignedFor gives Quenna", "ReturnToSender gives CourierBomber",
                                              "mission ReturnToSender", "chapter QuennaChapter1", "volume Quenna"));
    // The campaign service answers for a contact's action too, while its active chapter stays that
    // of the main story.
    EXPECT_TRUE(Campaign().IsUniqueActionCompleted(Action("DeadLetter")->ActionId));
    EXPECT_EQ(Campaign().GetActiveChapter()->ChapterId.Name(), "Chapter1");
    // Reads the first entry afresh on each call, since the comparison is made before and after the
    // login.
    const auto savedVolumes = [&] { return WriteJson(SavedState()["MissionsUserDataService"][0]); };
    EXPECT_EQ(savedVolumes(), R"([{"Name":"Quenna","StoryType":{"Name":"Companion"}}])");
    LogInAgain();
    // The story type is not restored on loading, so the next save holds the name alone. The volume
    // must still count as finished, which the next line checks.
    EXPECT_EQ(savedVolumes(), R"([{"Name":"Quenna"}])");
    EXPECT_FALSE(Contacts().GetActiveVolume());
}

TEST_F(Missions, AMissionIsOfferedByItsNextActionOnceThatIsVisible) {
    StartSession();
    const StoryVolumeId firstBook("Bellringer", StoryType::MAIN);
    // A mission is found where its next action takes place. Here that is TheWatch in the room;
    // BreadAndAnswers, which gives Smarts, does not count until TheWatch is done.
    EXPECT_THAT(Names(Campaign().GetAvailableMissionsInLocation(Room)), ElementsAre("ThirteenOClock"));
    EXPECT_THAT(Campaign().GetAvailableMissionsInLocation(Park), IsEmpty());
    EXPECT_THAT(Campaign().GetAvailableMissionsWithStatReward(StatType("Smarts")), IsEmpty());

    Complete("TheWatch");
    EXPECT_THAT(Campaign().GetAvailableMissionsInLocation(Room), IsEmpty());
    EXPECT_THAT(Names(Campaign().GetAvailableMissionsWithStatReward(StatType("Smarts"))),
                ElementsAre("ThirteenOClock"));
    EXPECT_THAT(Campaign().GetAvailableActionsWithReward(RewardType::STATS, StringId("Smarts")),
                ElementsAre(Action("BreadAndAnswers")));
    // Reward type and id must both match: Smarts is a stat, so the same id asked for as clothes
    // finds nothing.
    EXPECT_THAT(Campaign().GetAvailableActionsWithReward(RewardType::CLOTHES, StringId("Smarts")), IsEmpty());

    Complete("BreadAndAnswers");
    EXPECT_THAT(Names(Campaign().GetAvailableMissionsInLocation(Park)), ElementsAre("MothsToAFlame"));
    // Asking by volume leaves the place aside, so it lists every mission now open in the book, not
    // just the one in the park.
    EXPECT_THAT(Names(Campaign().GetAvailableMissionsFromVolume(firstBook)),
                ElementsAre("MothsToAFlame", "Overdue", "DressedToSteal"));
}

TEST_F(Missions, AMissionWhoseOwnRestrictionFailsIsNotOffered) {
    // Removes the first action's own gate, so that the mission's restriction is the one thing left
    // to hold it back.
    Config["ContactStories"][0].erase("_A1UnlockedBy");
    Config["ContactStories"][0]["_MRestr_Value"] = "Ilo";
    StartSession();
    EXPECT_FALSE(Contacts().HasMissionsLeft());
    EXPECT_THAT(Contacts().GetAvailableMissionsInLocation(Park), IsEmpty());

    // The offer follows within the same session: restrictions are weighed when asked, and no new
    // login is needed.
    Get<ICharactersService>().UnlockCharacter(CharacterId("Ilo"));
    EXPECT_TRUE(Contacts().AnyMissionNotSeen());
    EXPECT_THAT(Names(Contacts().GetAvailableMissionsInLocation(Park)), ElementsAre("ReturnToSender"));
}

TEST_F(Missions, AnActionThatIsShownWhileLockedIsOfferedEarlyAndNeverAnnounced) {
    Config["MainStory"][1]["_A1UnlockedByShown"] = true;
    StartSession();
    Testing::EventRecorder<UniqueActionUnlockedEvent> unlocked(*Bus);
    const RestrictionGroup& gate = Action("SpecialDelivery")->AvailabilityRestrictions;
    // Being shown changes what is offered, not what is allowed: the mission is listed although its
    // gate is still closed.
    EXPECT_THAT(Names(Campaign().GetAvailableMissionsInLocation(Park)), ElementsAre("MothsToAFlame"));
    EXPECT_FALSE(gate.AreAllRestrictionsFulfilled());

    CompleteAll({"TheWatch", "BreadAndAnswers"});
    EXPECT_TRUE(gate.AreAllRestrictionsFulfilled());
    // The gate did open during the two actions, but an action already on show is not announced as
    // unlocked.
    EXPECT_THAT(unlocked.Events, IsEmpty());
}

TEST_F(Missions, OnlyUnlockedMissionsAreMarkedSeenAndTheDeviceRemembersThem) {
    StartSession();
    EXPECT_TRUE(Campaign().AnyMissionNotSeen());
    Campaign().MarkAllMissionsAsSeen();
    // The other missions are still locked, so marking all of them as seen stores just this one.
    // Otherwise they would not count as new once they open.
    EXPECT_EQ(Storage->GetString("seen_missions", ""), R"(["ThirteenOClock,Main"])");

    LogInAgain();
    EXPECT_FALSE(Campaign().AnyMissionNotSeen());
    // Ending ThirteenOClock opens further missions, and these are not in the stored list.
    CompleteAll({"TheWatch", "BreadAndAnswers"});
    EXPECT_TRUE(Campaign().AnyMissionNotSeen());
}

TEST_F(Missions, TheFirstActionGoesByNumberAndIsQueuedFreeOfChargeUntilItIsCompleted) {
    // The row stays first in the list but now belongs to a later book, so picking by position
    // would wrongly give TheWatch.
    Config["MainStory"][0]["_BookN"] = 3;
    StartSession();
    Bus->DispatchSync(TryTriggerInitialSimActionEvent{});
    const auto queued = Get<ISimActionQueuerService>().DequeueSimAction();
    EXPECT_EQ(queued.value().SimActionId.Name(), "TheManWhoWaits");
    EXPECT_EQ(queued.value().EnergyCost, 0);

    Complete("TheManWhoWaits");
    LogInAgain();
    Bus->DispatchSync(TryTriggerInitialSimActionEvent{});
    // LogInAgain does not rebuild the container that binds the queuer, so this also relies on the
    // earlier dequeue having taken its entry out.
    EXPECT_FALSE(Get<ISimActionQueuerService>().DequeueSimAction());
}

TEST_F(Missions, ProgressSavedBeforeTheStoriesChangedFollowsTheMissionsAsTheyAreNow) {
    StartSession();
    Complete("TheWatch");
    // Saved when the mission's second action was another one, which the stories have lost since.
    LogInAgain([](Json& saved) {
        const MissionProgression progress(
            {{SimActionId("TheWatch", StoryType::MAIN), true}, {SimActionId("LostScene", StoryType::MAIN), false}});
        saved["MissionsUserDataService"][3] = DictionaryConverter<MissionId, MissionProgression>::WriteJson(
            {{MissionId("ThirteenOClock", StoryType::MAIN), progress}});
    });

    // The finished mark of TheWatch is kept, LostScene is dropped, and BreadAndAnswers joins as
    // open. Had LostScene stayed, nothing could ever complete it and the mission would never end.
    EXPECT_TRUE(Campaign().IsUniqueActionCompleted(Action("TheWatch")->ActionId));
    EXPECT_FALSE(Campaign().IsUniqueActionCompleted(Action("BreadAndAnswers")->ActionId));
    const auto mission = Campaign().GetMissionData(MissionId("ThirteenOClock", StoryType::MAIN));
    EXPECT_THAT(Campaign().GetActiveUniqueActionsForMission(*mission), ElementsAre(Action("BreadAndAnswers")));
    Chronicle chronicle(*Bus);
    Complete("BreadAndAnswers");
    EXPECT_THAT(chronicle.Take(), testing::Contains("mission ThirteenOClock"));
    EXPECT_TRUE(Campaign().IsMissionCompleted(mission->MissionId));
}

TEST(MissionProgression, RefusesAForeignOrRepeatedAction) {
    const SimActionId first("First", StoryType::MAIN);
    const SimActionId second("Second", StoryType::MAIN);
    auto progression = MissionProgression::FromUniqueActionIds({first, second});
    // Actions may be completed in any order: the second goes first here.
    progression.MarkAsCompleted(second);

    EXPECT_THROW(progression.MarkAsCompleted(second), ArgumentError);
    EXPECT_THROW(progression.MarkAsCompleted({"Other", StoryType::MAIN}), ArgumentError);
    // The two refused calls must leave the progress unchanged, with the first action still open.
    EXPECT_FALSE(progression.CanCompleteMission());
    progression.MarkAsCompleted(first);
    EXPECT_TRUE(progression.CanCompleteMission());
}

} // namespace

} // namespace Duskmere
