#include "meta/MetaTypes.h"
#include "meta/tutorial/triggers/TutorialTriggerService.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/core/Text.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "support/foundation/FoundationTest.h"
#include "world/actions/SimActionData.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere::Testing {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Two entries share the battle Moths on purpose, and the order matters: the first one counts. The
// screen data stands on the fourth line of this text, which a test expects in an error message, so
// a line added above it moves that position.
constexpr char Triggers[] = R"(<TutorialTriggersConfig>
  <simEventTriggers>
    <Item tutorialToRun="Streets" simActionId="Walk,Side" runAfterClaimView="true">
      <screenData><BoroughAreaScreenModelData areaId="Docks"/></screenData>
    </Item>
  </simEventTriggers>
  <battleTriggers>
    <Item tutorialToRun="Fight" battleId="Moths" startPoint="Battle"/>
    <Item tutorialToRun="Team" battleId="Moths"/>
  </battleTriggers>
  <openedViewTriggers><Item tutorialToRun="Clothes" viewId="WardrobeView"/></openedViewTriggers>
</TutorialTriggersConfig>)";

/// Its one run lasts until the test ends it.
struct HeldTutorials final : Object, ITutorialManager {
    Task<> RunTutorial(std::string tutorialId, bool, Handle<Canvas>) override {
        Started.push_back(tutorialId);
        // Every start gets the task of the same source, so ending Run ends all the tutorials that
        // are still open.
        return Run.GetTask();
    }
    ITutorialManagerUserData& GetUserData() override { throw NotSupportedError("It keeps no record"); }

    std::vector<std::string> Started;
    TaskCompletionSource<> Run;
};

struct StoppableSaver final : EmptyUserStateSaver {
    bool Running() const override { return IsRunning; }

    bool IsRunning = true;
};

class TutorialTriggerTest : public FoundationTest {
protected:
    TutorialTriggerTest() {
        // The types must be known before the triggers are parsed, since the markup names them.
        RegisterMetaTypes(Types());
        Services().Build();
        Service = std::make_shared<TutorialTriggerService>(
            Tutorials, Bus,
            Lists = std::static_pointer_cast<TutorialTriggersConfig>(Assets().Parse(Triggers, "Triggers")), HubView,
            Serialization, Session);
        // Comes after the service exists, so that it takes part in the login.
        LogIn();
    }
    ~TutorialTriggerTest() override { Service->Dispose(); }

    // Reports the action that the Streets trigger waits for, at the place that its view opens.
    void FinishTheWalk() {
        const auto walk =
            std::make_shared<SimActionData>(SimActionId("Walk", StoryType::MAIN), "", "", "", LocationId("Docks"),
                                            SimActionData::SimActionOrigin::Campaign);
        Bus->DispatchSync(SimActionDoneEvent{.SimActionData = walk});
    }

    std::shared_ptr<HeldTutorials> Tutorials = std::make_shared<HeldTutorials>();
    std::shared_ptr<StoppableSaver> Session = std::make_shared<StoppableSaver>();
    std::shared_ptr<MainHubInitialViewSetter> HubView = std::make_shared<MainHubInitialViewSetter>();
    std::shared_ptr<TutorialTriggersConfig> Lists;
    std::shared_ptr<TutorialTriggerService> Service;
};

TEST_F(TutorialTriggerTest, AQueuedTutorialWaitsForTheLastRewardAndIsSavedUntilItEnds) {
    FinishTheWalk();
    // Two reward lists are opened, so one pop still leaves one on screen. Neither the direct
    // request nor the first pop may start the tutorial; the second pop does.
    Bus->DispatchSync(ScreenPushedEvent{.ScreenId = "FullRewardListView"});
    Bus->DispatchSync(ScreenPushedEvent{.ScreenId = "FullRewardListView"});
    Service->RunNextTutorialIfAvailableBeforeClaimViews();
    Bus->DispatchSync(ScreenPoppedEvent{.ScreenId = "FullRewardListView"});
    EXPECT_THAT(Tutorials->Started, IsEmpty());

    Bus->DispatchSync(ScreenPoppedEvent{.ScreenId = "FullRewardListView"});
    EXPECT_THAT(Tutorials->Started, ElementsAre("Streets"));
    // The save made at the start still names Streets, so a game closed in the middle of the
    // tutorial would find it queued again. Only the save at its end is without it.
    EXPECT_THAT(Saver->States, ElementsAre(HasSubstr("Streets")));
    EXPECT_TRUE(Saver->Paused());

    Tutorials->Run.SetResult();
    EXPECT_THAT(Saver->States, ElementsAre(HasSubstr("Streets"), Not(HasSubstr("Streets"))));
    EXPECT_FALSE(Saver->Paused());
}

TEST_F(TutorialTriggerTest, TheQueueAndItsViewOutliveALogin) {
    FinishTheWalk();
    // The stored state becomes the player's, and the view is cleared, so what NextView gives after
    // the login can only have come from that state.
    Player = SavedState();
    HubView->ClearNextView();
    LogIn();
    EXPECT_EQ(HubView->NextView().Id, "BoroughAreaView");
    EXPECT_EQ(dynamic_cast<BoroughAreaScreenModelData&>(*HubView->NextView().Data).AreaId.Name(), "Docks");
}

TEST_F(TutorialTriggerTest, AnUnknownScreenTypeDropsTheViewAndKeepsTheTutorial) {
    // The saved screen type cannot be turned into screen data. The view is given up for that, but
    // the tutorial queued beside it must still run.
    Player["TutorialTriggerUserData"] = ParseJson(
        R"({"QueuedTutorial": "Streets", "NextView": "BoroughAreaView", "NextViewData": {}, "ScreenType": "Node"})");
    LogIn();
    EXPECT_FALSE(HubView->HasNextView());
    Service->RunNextTutorialIfAvailableBeforeClaimViews();
    EXPECT_THAT(Tutorials->Started, ElementsAre("Streets"));
}

/// Screen data that the queue has no saved form for.
struct LetterScreenData final : IScreenData {
    std::string Sender;

    static void Describe(TypeBuilder<LetterScreenData>& type) {
        type.Base<IScreenData>();
        type.Fields<&LetterScreenData::Sender>();
    }
};

TEST_F(TutorialTriggerTest, ATriggerWithAViewDataThatCannotBeSavedIsRefusedWhereItIsWritten) {
    // Registered first, so that the markup can be read as a type and the refusal is about saving
    // it, not about an unknown name.
    Types().Add<LetterScreenData>();
    const std::string triggers =
        ReplaceAll(Triggers, R"(<BoroughAreaScreenModelData areaId="Docks"/>)", R"(<LetterScreenData sender="Ash"/>)");
    EXPECT_THAT(
        [&] { Assets().Parse(triggers, "Triggers"); },
        testing::ThrowsMessage<AssetError>(HasSubstr("Triggers:4: A trigger cannot open its view with a Letter")));
}

TEST_F(TutorialTriggerTest, OnlyABattlesFirstTriggerCountsAndAFailureResumesSaving) {
    // The view opened before the battle would suit Team, but the first entry for Moths is Fight,
    // which starts with the battle itself. Team is passed over and only Fight starts.
    Bus->DispatchSync(CharacterSelectionViewOpenedEvent{.BattleId = BattleId("Moths")});
    Bus->DispatchSync(BattleStartedEvent{.BattleId = BattleId("Moths")});
    EXPECT_THAT(Tutorials->Started, ElementsAre("Fight"));

    Tutorials->Run.SetException(std::make_exception_ptr(Error("The step broke")));
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("The step broke")));
    EXPECT_FALSE(Saver->Paused());
}

TEST_F(TutorialTriggerTest, ABattleThatEndsFirstTakesItsTutorialAlongAndSavingResumes) {
    Bus->DispatchSync(BattleStartedEvent{.BattleId = BattleId("Moths")});
    EXPECT_TRUE(Saver->Paused());
    Bus->DispatchSync(BattleEndedEvent{});
    // The run's task is still open here; the end of the battle is enough to let saving go on.
    EXPECT_FALSE(Saver->Paused());

    const std::size_t saves = Saver->States.size();
    // The late end of the run finds its tutorial already closed and must not save a second time.
    Tutorials->Run.SetResult();
    EXPECT_EQ(Saver->States.size(), saves) << "the run went on";
}

TEST_F(TutorialTriggerTest, NothingIsSavedAfterTheSessionHasExpired) {
    Bus->DispatchSync(ScreenPushedEvent{.ScreenId = "WardrobeView"});
    // The one save was made when the tutorial began. With the session stopped before the run ends,
    // the usual closing save is left out.
    Session->IsRunning = false;
    Tutorials->Run.SetResult();
    EXPECT_EQ(Saver->States.size(), 1);
}

/// The ways in which a tutorial that has begun ends.
enum class TutorialEnd {
    ItsLastStepIsDone,
    AStepFails,
    ItIsCutShort,
    ItsBattleEnds,
    /// The story that it leads through, or waits for, will not end.
    AStoryIsGivenUp,
};

class TutorialEnding : public TutorialTriggerTest, public testing::WithParamInterface<TutorialEnd> {
protected:
    // Brings about the end that the parameter names. Two of the ways, the battle's end and the
    // given-up story, leave Run open; the other three complete it. A new way needs a case here,
    // one in NameOf and a value in the suite below.
    void End() {
        switch (GetParam()) {
        case TutorialEnd::ItsLastStepIsDone: Tutorials->Run.SetResult(); break;
        case TutorialEnd::AStepFails:
            Tutorials->Run.SetException(std::make_exception_ptr(Error("The step broke")));
            EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr("The step broke")));
            break;
        case TutorialEnd::ItIsCutShort: Tutorials->Run.TrySetCanceled(); break;
        case TutorialEnd::ItsBattleEnds: Bus->DispatchSync(BattleEndedEvent{}); break;
        case TutorialEnd::AStoryIsGivenUp: Bus->DispatchSync(SimActionGivenUpEvent{}); break;
        }
        // Lets work that waits for a frame finish before the test counts saves.
        RunFrames();
    }
};

/// However the tutorial ends, saving goes on, with a save of what it leaves, and what comes after the end of its run
/// saves nothing more.
TEST_P(TutorialEnding, ResumesSavingWithASave) {
    Bus->DispatchSync(BattleStartedEvent{.BattleId = BattleId("Moths")});
    ASSERT_TRUE(Saver->Paused());
    // Counted after the start, which makes a save of its own, so that the one expected below is
    // the save of the ending.
    const std::size_t saves = Saver->States.size();

    End();
    EXPECT_FALSE(Saver->Paused());
    EXPECT_EQ(Saver->States.size(), saves + 1);

    // The Try form, because three of the five ways have already completed Run. For the other two
    // this is the late end that must save nothing more.
    Tutorials->Run.TrySetResult();
    Bus->DispatchSync(BattleEndedEvent{});
    RunFrames();
    EXPECT_EQ(Saver->States.size(), saves + 1) << "the run went on";
}

std::string NameOf(TutorialEnd end) {
    switch (end) {
    case TutorialEnd::ItsLastStepIsDone: return "ItsLastStepIsDone";
    case TutorialEnd::AStepFails: return "AStepFails";
    case TutorialEnd::ItIsCutShort: return "ItIsCutShort";
    case TutorialEnd::ItsBattleEnds: return "ItsBattleEnds";
    case TutorialEnd::AStoryIsGivenUp: return "AStoryIsGivenUp";
    }
    // Reached only by a value outside the enum. GoogleTest does not accept an empty name for a
    // case, so it would not go unnoticed.
    return "";
}

INSTANTIATE_TEST_SUITE_P(Ways, TutorialEnding,
                         testing::Values(TutorialEnd::ItsLastStepIsDone, TutorialEnd::AStepFails,
                                         TutorialEnd::ItIsCutShort, TutorialEnd::ItsBattleEnds,
                                         TutorialEnd::AStoryIsGivenUp),
                         [](const auto& row) { return NameOf(row.param); });

TEST_F(TutorialTriggerTest, SavingRestsUntilTheLastOfTwoTutorialsEnds) {
    Bus->DispatchSync(BattleStartedEvent{.BattleId = BattleId("Moths")});
    Bus->DispatchSync(ScreenPushedEvent{.ScreenId = "WardrobeView"});
    ASSERT_THAT(Tutorials->Started, ElementsAre("Fight", "Clothes"));

    // Ends Fight alone: the wardrobe's tutorial has no tie to the battle and holds the pause until
    // Run completes.
    Bus->DispatchSync(BattleEndedEvent{});
    EXPECT_TRUE(Saver->Paused()) << "the wardrobe's tutorial still runs";
    Tutorials->Run.SetResult();
    EXPECT_FALSE(Saver->Paused());
}

} // namespace

} // namespace Duskmere::Testing
