/*
 * Runs tutorials written as short markup through the real TutorialManager and checks what a run
 * leaves behind when it completes, fails or is cancelled. Start parses the steps into a catalogue
 * with the single tutorial "Test", creates a manager for it and hands back the task of the run.
 * Steps wait on events from the bus, so a test moves a run along by dispatching them. Overlay
 * nodes, the completion record, tracker calls and the pause and resume events are the traces that
 * get checked.
 */
#include "meta/MetaTypes.h"
#include "meta/tutorial/TutorialManager.h"
#include "meta/tutorial/steps/GameSteps.h"
#include "platform/assets/AssetLibrary.h"
#include "support/foundation/EventRecorder.h"
#include "support/foundation/FoundationTest.h"
#include "support/platform/WidgetTest.h"

namespace Duskmere::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The smallest overlay that can show a message: a dimmed layer with a cutout template and a popup
// with a label and a next button. It has no character, and the failing runs rely on that.
constexpr char PlainOverlay[] = R"(<Node name="Overlay">
  <TutorialOverlayLayer overlayImage="Dim" popupController="Popup">
    <cutoutTemplate><Node size="1"><Image/><Cutout/></Node></cutoutTemplate>
  </TutorialOverlayLayer>
  <Node name="Dim"><Image pierced="true"/></Node>
  <Node name="Popup" active="false">
    <TutorialInfoPopupController text="Panel" nextButton="Next" popupPanel="Panel"/>
    <Node name="Panel" size="400,200"><Label/><Node name="Next"/></Node>
  </Node>
</Node>)";

class TutorialManagerTest : public WidgetTest, public FakeFoundation {
protected:
    // Bases are built in their declared order, so WidgetTest is ready when its services are handed
    // to FakeFoundation.
    TutorialManagerTest() : FakeFoundation(Services()) {
        RegisterMetaTypes(Types());
        Services().Bind<UIElementsTutorialRegistry>().As<IUIElementsTutorialRegistry>();
        Services().Build();
        TutorialRoot = &Instantiate("<Node><Canvas/><TutorialCanvas/></Node>");
    }

    Task<> Start(std::string_view steps) {
        const auto catalogue = Assets().Parse(
            Format(R"(<TutorialManagerConfig><TutorialConfig id="Test">{0}</TutorialConfig></TutorialManagerConfig>)",
                   steps),
            "Catalogue");
        // Each call makes a new manager, so a second Start in one test runs its own catalogue and
        // not that of the first.
        Manager = Stage().GetContainer().Create<TutorialManager>(
            std::static_pointer_cast<TutorialManagerConfig>(catalogue),
            std::static_pointer_cast<Template>(Assets().Parse(PlainOverlay, "Overlay")));
        return Manager->RunTutorial("Test", true, nullptr);
    }

    // A run that did not complete must leave all three untouched: no overlay under the root, no
    // completion on record, which would keep the tutorial from running again, and no tracker call.
    void ExpectNoTrace() {
        EXPECT_EQ(TutorialRoot->ChildCount(), 0);
        EXPECT_FALSE(Manager->GetUserData().HasCompletedTutorial("Test"));
        EXPECT_THAT(Tracker->Names(), IsEmpty());
    }

    Handle<Node> TutorialRoot;
    std::shared_ptr<TutorialManager> Manager;
};

TEST_F(TutorialManagerTest, AFailedRunLeavesNoOverlayAndNoRecord) {
    // The guide cannot speak on a plain overlay.
    EXPECT_THROW(Start("<ShowMessageWithCharacterTutorialStepConfig/>").Result(), NullReferenceError);
    // The manager from the failed Start is used again; an id that its catalogue does not hold is
    // refused through the task.
    EXPECT_THROW(Manager->RunTutorial("Other", true, nullptr).Result(), ArgumentError);
    ExpectNoTrace();
}

TEST_F(TutorialManagerTest, ARestartCancelsTheRun) {
    const Task<> run = Start("<ShowMessageTutorialStepConfig>Hello</ShowMessageTutorialStepConfig>");
    // The message waits for its next button, which nobody presses, so the run is still open with
    // its overlay on screen when the restart comes.
    EXPECT_EQ(TutorialRoot->ChildCount(), 1);
    Bus->DispatchSync(GameWillRestart());
    EXPECT_THROW(run.Result(), TaskCanceled);
    ExpectNoTrace();
}

// Keeps both events in one list, because their order is what the tests are about.
struct PauseWatcher final : Object, IEventListener<BattlePauseEvent>, IEventListener<BattleResumeEvent> {
    Task<> OnEvent(BattlePauseEvent) override {
        Heard.emplace_back("pause");
        return {};
    }
    Task<> OnEvent(BattleResumeEvent) override {
        Heard.emplace_back("resume");
        return {};
    }

    std::vector<std::string> Heard;
};

TEST_F(TutorialManagerTest, AResumeNeverOvertakesItsPause) {
    const auto battle = std::make_shared<PauseWatcher>();
    const Subscription watching = Bus->Subscribe<BattlePauseEvent, BattleResumeEvent>(battle.get());
    EventRecorder<TutorialStepCompleted> steps(*Bus);
    const Task<> run = Start(
        R"(<BattleEventTutorialStepConfig id="Hold" battleStage="BattleEnded" pauseBattle="true"/><ResumeBattleTutorialStepConfig/>)");

    // A stage other than the awaited one must not complete the step. BattleEnded does, and then
    // the pause and the following resume step both happen within that one dispatch.
    Bus->DispatchSync(BattleStageEvent{.Stage = BattleStage::BattleTurnStarted});
    EXPECT_FALSE(run.IsCompleted());
    Bus->DispatchSync(BattleStageEvent{.Stage = BattleStage::BattleEnded});

    EXPECT_THAT(battle->Heard, ElementsAre("pause", "resume"));
    ASSERT_EQ(steps.Events.size(), 2);
    // A step with an id is reported by it, one without by its type name.
    EXPECT_EQ(steps.Events[0].EventName, "Hold");
    EXPECT_EQ(steps.Events[1].EventName, "ResumeBattleTutorialStepConfig");
    // The tutorial is already on record, so a second run is complete at once and adds no second
    // TutorialFinished.
    EXPECT_TRUE(Manager->RunTutorial("Test", true, nullptr).IsCompleted());
    EXPECT_THAT(Tracker->Names(), ElementsAre("TutorialFinished Test"));
}

TEST_F(TutorialManagerTest, APauseIsLiftedWhenTheRunFailsOrIsCancelled) {
    const auto battle = std::make_shared<PauseWatcher>();
    const Subscription watching = Bus->Subscribe<BattlePauseEvent, BattleResumeEvent>(battle.get());

    // The guide cannot speak on a plain overlay.
    const Task<> failed = Start("<PauseBattleTutorialStepConfig/><ShowMessageWithCharacterTutorialStepConfig/>"
                                "<ResumeBattleTutorialStepConfig/>");
    // The step before the resume step throws, so the resume heard here does not come from that
    // step but from the end of the run.
    EXPECT_THROW(failed.Result(), NullReferenceError);
    EXPECT_THAT(battle->Heard, ElementsAre("pause", "resume"));

    battle->Heard.clear();
    const Task<> cancelled =
        Start("<PauseBattleTutorialStepConfig/><ShowMessageTutorialStepConfig>Hello</ShowMessageTutorialStepConfig>");
    // These steps hold no resume at all; cancelling the run has to lift the pause.
    Bus->DispatchSync(GameWillRestart());
    EXPECT_THROW(cancelled.Result(), TaskCanceled);
    EXPECT_THAT(battle->Heard, ElementsAre("pause", "resume"));
}

} // namespace

} // namespace Duskmere::Testing
