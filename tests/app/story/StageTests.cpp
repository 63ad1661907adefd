/*
 * Checks what a story puts on its stage: characters, environments, backgrounds, cameras, props and
 * the menu. Most tests give Tell a script, sometimes with extra nodes beside it, and then compare
 * the stage with what the script asked for. The fixture looks at a character from two sides, the
 * state that the stage keeps and the node that stands in the scene, and the two can differ while
 * someone is still walking.
 */
#include "app/story/StoryTest.h"
#include "platform/animation/animator/Animator.h"
#include "platform/animation/timeline/TimelinePlayer.h"
#include "platform/assets/Template.h"
#include "platform/widgets/RectTransform.h"
#include "story/telling/StoryOpening.h"
#include "story/telling/direction/CameraSwitcher.h"
#include "story/telling/direction/ObjectGrabber.h"
#include "story/telling/stage/CharactersControllerBindable.h"

namespace Duskmere::Testing {
namespace {

using enum DialogModeCharacterBindable::CharacterState;

class StoryStage : public StoryTest {
protected:
    auto StateOf(const char* id) { return Teller().Characters->CharactersDict->At(CharacterId(id))->State.Get(); }
    Handle<Node> NodeNamed(std::string_view name) { return Get<SceneManager>().FindNode(name); }
    // A figure's node is named after its id, as "Bram_character" for "Bram". The node must exist,
    // since the handle is used unchecked here and in PlaceOf.
    std::string PoseOf(const std::string& id) {
        return NodeNamed(id + "_character")->GetComponent<Animator>()->CurrentState();
    }
    float PlaceOf(const std::string& id) { return NodeNamed(id + "_character")->Position().x; }
};

TEST_F(StoryStage, WhoeverSpeaksStandsAloneAtTheCentre) {
    Tell(R"(<Block name="Start">
              <TransitionCharacter character="Bram" transition="Join" forceTeleportTransition="true"/>
              <TransitionCharacter character="Ilo" transition="Join" direction="Right"/>
              <Say character="MainHeroine">One.</Say><Say character="Bram" animation="laugh">Two.</Say>
              <Say character="Sable" animation="sad">Three.</Say>
              <TransitionCharacter character="Ilo" transition="Leave" direction="Auto"/><Say>Four.</Say>
            </Block>)");
    // Ilo comes in from the right, so her place is above 0 on the way, and her state changes only
    // once she has arrived.
    EXPECT_GT(PlaceOf("Ilo"), 0);
    EXPECT_EQ(StateOf("Ilo"), OffScreen) << "She is still walking";
    Play("wait One.");
    // The heroine's line leaves Ilo on screen, the last to join, and Bram out of focus.
    EXPECT_EQ(std::pair(StateOf("Bram"), StateOf("Ilo")), std::pair(NotFocus, OnScreen));
    Play("until Two.");
    // Bram takes the centre at 0 as he speaks, and Ilo makes way to -33, although she came in from
    // the right.
    EXPECT_EQ(std::pair(PlaceOf("Bram"), PlaceOf("Ilo")), std::pair(0.0F, -33.0F));
    EXPECT_EQ(PoseOf("Bram"), "laugh");
    Play("until Three.");
    // Speaking without having joined takes the focus from Bram but does not bring Sable on screen.
    EXPECT_EQ(std::pair(StateOf("Bram"), StateOf("Sable")), std::pair(NotFocus, OffScreen)) << "She never joined";
    Play("until Four.");
    EXPECT_EQ(StateOf("Ilo"), OffScreen);
    EXPECT_GT(PlaceOf("Ilo"), 10);
}

TEST_F(StoryStage, ASpeakerNotYetNamedIsTheSameFigureUnderAPlateOfItsOwn) {
    // The stranger has a name of its own but Bram's characterId. The plate therefore reads "The
    // stranger" while the pose goes to Bram's figure, and the dictionary keeps its one entry. The
    // asset is put in place before Tell, whose script refers to it.
    ReplaceAsset("Narrative/Characters/TestStranger", R"(<Character nameText="The stranger" characterId="Bram"/>)");
    Tell(R"(<Block name="Start">
              <TransitionCharacter character="Bram" transition="Join" forceTeleportTransition="true"/>
              <Say character="TestStranger" animation="sad">Who asks?</Say><Say character="Bram">Bram.</Say>
            </Block>)");
    Play("wait Who asks?");
    EXPECT_EQ(SayDialog::ActiveSayDialog->NameText(), "The stranger");
    EXPECT_EQ(PoseOf("Bram"), "sad");
    EXPECT_EQ(Teller().Characters->CharactersDict->ItemCount(), 1U) << "no second figure joins";
    Play("until Bram.");
    EXPECT_EQ(SayDialog::ActiveSayDialog->NameText(), "Bram");
}

TEST_F(StoryStage, OneEnvironmentShowsAtATimeAndFollowsItsScene) {
    Tell(
        R"(<Block name="Start"><TransitionToScene sceneName="DuskRooftop"/><TransitionToScene sceneName="FrozenMinute"/>
              <Wait duration="0.1"/><TriggerFullScreenAnimation animation="special1"/>
              <TransitionToScene sceneName=" "/><EndStory/></Block>)");
    // The blank scene name is the one that gives this error. It must leave the environment before
    // it standing.
    Play("allow-error Invalid scene name\nrun 0.5");
    const Node& layer = *NodeNamed("EnvironmentsLayer");
    // Two transitions have gone through, so a single child means that the second took the first
    // one's place.
    ASSERT_EQ(layer.ChildCount(), 1);
    EXPECT_EQ(layer.Child(0).Name(), "FrozenMinute");
    EXPECT_EQ(PoseOf("MainHeroine"), "special1");

    Scene& scene = *Teller().GetNode().GetScene();
    // IsActiveSelf asks for the environment's own flag, so it has to be switched along with the
    // roots of the story's scene.
    scene.SetRootsActive(false);
    EXPECT_FALSE(layer.Child(0).IsActiveSelf());
    scene.SetRootsActive(true);
    EXPECT_TRUE(layer.Child(0).IsActiveSelf());
    // "Empty" clears the layer and puts nothing in its place, unlike the blank name above.
    Teller().TransitionToScene("Empty");
    EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(StoryStage, TheBackgroundCoversATallScreenAndItsPivotPicksTheSide) {
    Options.Host.Size = {400, 1000};
    Tell(R"(<Block name="Start"><SetupLocation locationId="Borough1_Area1_Park"/></Block>)");
    const RectTransform& picture = RectTransform::Of(*NodeNamed("Backdrop")->Find("Location"));
    EXPECT_NEAR(picture.ScreenBounds().Size().y, 1000, 1);
    // The picture fills the height and keeps its shape: 1000 * 9 / 16 = 562.5, which is 162.5
    // wider than the screen. Pivot 0 lines up the left edges and hides the surplus on the right;
    // pivot 1 lines up the right edges at 400.
    EXPECT_NEAR(picture.ScreenBounds().Size().x, 562.5F, 1);
    Teller().LocationBackgroundPivot = 0;
    EXPECT_NEAR(picture.ScreenBounds().X, 0, 1);
    Teller().LocationBackgroundPivot = 1;
    EXPECT_NEAR(picture.ScreenBounds().Max().x, 400, 1);
}

TEST_F(StoryStage, TheOpeningsPictureIsReadFromTheScriptBeforeItPlays) {
    const std::optional<std::string> park = "Images/Backgrounds/Locations/Borough1_Area1_Park";
    // Of two locations in Start the first counts. One that is reached only through a Call, or that
    // stands in a script without a Start block, gives no picture.
    const std::pair<const char*, std::optional<std::string>> scripts[] = {
        {R"(<Block name="Start"><Say character="InnerThought">Hm.</Say>
            <SetupLocation locationId="Borough1_Area1_Park"/><SetupLocation locationId="Borough1_Area1_Bakery"/></Block>)",
         park},
        {R"(<Block name="Start"><Call targetBlock="Later"/></Block>
            <Block name="Later"><SetupLocation locationId="Borough1_Area1_Park"/></Block>)",
         std::nullopt},
        {R"(<Block name="Later"><SetupLocation locationId="Borough1_Area1_Park"/></Block>)", std::nullopt}};
    const auto pathOf = [](std::size_t index) { return Format("Narrative/Opening{0}", index); };
    for (std::size_t index = 0; index < std::size(scripts); ++index) {
        ReplaceAsset(pathOf(index),
                     Format(R"(<Node name="Test"><Flowchart>{0}</Flowchart></Node>)", scripts[index].first));
    }
    for (std::size_t index = 0; index < std::size(scripts); ++index) {
        // Nothing is told or played here; the answer comes from the root of the loaded template
        // alone.
        const Template& script = *Get<AssetLibrary>().Load<Template>(pathOf(index));
        EXPECT_EQ(OpeningPicture(script.Root()), scripts[index].second) << scripts[index].first;
    }
}

TEST_F(StoryStage, ANodeIsLookedUpAmongChildrenFirst) {
    Tell(
        R"(<SceneNodeVariable key="Found"/><Block name="Start"><GetSceneNodeByName sceneNodeName="Cup" outVariable="Found"/>
              <GetSceneNodeByName sceneNodeName="Nothing" outVariable="Found"/></Block>)",
        R"(<Node name="Shelf"><Node name="Cup"/></Node><Node name="Cup"/>)");
    // The Cup on the Shelf comes first in the tree, yet the direct child is found. The second
    // lookup finds nothing and must leave the variable as it was.
    EXPECT_EQ(Script().GetVariable<SceneNodeVariable>("Found").Get(), Script().GetNode().Find("Cup"));
}

TEST_F(StoryStage, ExactlyOneCameraIsLive) {
    Tell(R"(<Block name="Start"/>)",
         R"(<Node name="Wide"><VirtualCamera/></Node><Node name="Near"><VirtualCamera/></Node>
        <CameraSwitcher><Item key="wide" value="Wide"/><Item key="near" value="Near"/></CameraSwitcher>)");
    Get<IEventBus>().DispatchSync(TriggerStoryTellerSwitchCameraEvent{.CameraName = "near"});
    // Cameras are chosen by key, and the key is "wide"; "Wide" is only the node's name. The failed
    // switch must leave Near live.
    EXPECT_THROW(Get<IEventBus>().DispatchSync(TriggerStoryTellerSwitchCameraEvent{.CameraName = "Wide"}),
                 ArgumentError);
    // A node that is switched off is not found by name, so the empty handle shows that Wide is
    // off.
    EXPECT_TRUE(NodeNamed("Near") && !NodeNamed("Wide"));
}

TEST_F(StoryStage, ATimelineFiresTriggersPausesAndHandsOverAProp) {
    Tell(R"(<Block name="Start"/>)", R"(<Node name="Mime">
        <Animator><controller><AnimatorController><State name="Idle"/>
          <State name="Take" length="1"><Event time="0.1" method="GrabObject"/></State></AnimatorController></controller></Animator>
        <TimelinePlayer><timeline><Timeline length="9">
          <SetTriggerMarker time="0.1" triggerName="Take"/><PauseMarker time="0.5"/></Timeline></timeline></TimelinePlayer>
        <AnimatorSetTriggerMarkerReceiver/><TimelinePlayerBinder/><ObjectGrabber grabberBone="Fist" objectToGrabRoot="Table"/>
        <Node name="Fist" position="5,0"/><Node name="Table"><Node name="Cup" position="1,0"/><Node name="Jug"/></Node></Node>)");
    // The marker at 0.1 sets off Take, whose own event grabs the object 0.1 later, and the pause
    // at 0.5 stops the timeline long before its length of 9. One second covers all three.
    Play("run 1");
    EXPECT_FALSE(NodeNamed("Mime")->GetComponent<TimelinePlayer>()->IsPlaying());
    const Node& cup = *NodeNamed("Fist")->Find("Cup");
    // The grab moves the cup to the fist and leaves its position at 1. The reset returns it to its
    // place before the jug, but at 0.
    EXPECT_EQ(cup.Position().x, 1);
    InScene<ObjectGrabber>().ResetObject();
    EXPECT_EQ(&NodeNamed("Table")->Child(0), &cup);
    EXPECT_EQ(cup.Position().x, 0);
}

TEST_F(StoryStage, AStoryWithoutAnActivityHasNoShopAndTogglesItsMenu) {
    Tell(R"(<Block name="Start"><Menu targetBlock="Start" setMenuDialog="MenuDialog">Again</Menu></Block>)",
         R"(<Use template="Narrative/MenuDialog"/>)");
    // The story that Tell began belongs to an activity, and the one popup is its shop.
    EXPECT_EQ(Play("state")["popups"].size(), 1U);
    // Given as a path and not as an activity, the same script gets no shop and no activity id.
    Teller().SetupAction(Format("Narrative/GrindingActions/{0}", Nap), nullptr, false);
    EXPECT_EQ(Play("run 0.1\nstate")["popups"].size(), 0U);
    EXPECT_FALSE(Teller().SimActionId().HasName());
    for (const bool start : {true, false, true}) {
        Teller().StartFlowchart = start;
        EXPECT_EQ(InScene<MenuDialog>().IsActive(), start);
    }
    // Switching the flowchart on starts the block afresh, so on, off and on again make two runs.
    EXPECT_EQ(Script().FindBlock("Start")->ExecutionCount(), 2);
    Teller().FinishStoryTelling(true);
}

} // namespace
} // namespace Duskmere::Testing
