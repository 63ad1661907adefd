/*
 * Runs animators frame by frame on a small figure and compares its pose, keyed fields and method
 * calls with known values. Build wraps a test's states in a controller, instantiates the figure
 * and keeps handles to its parts; triggers and parameters then steer the Animator as frames run. A
 * frame is a sixtieth of a second, so 30 frames are half a second. The arm rests at (1, 2) and 10
 * degrees, and many expected numbers start from there.
 */
#include "AnimationTest.h"
#include "platform/animation/animator/Animator.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/assets/AssetCheck.h"

namespace Platform::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnimatorTest : public AnimationTest {
protected:
    static std::string FigureWith(std::string_view states) {
        return Format(R"(<Node name="Figure"><Puppet/>
            <Animator><controller><AnimatorController speedParameter="Pace">{0}</AnimatorController></controller></Animator>
            <Node name="Chest"><Node name="Arm" position="1,2" angle="10"/></Node>
        </Node>)",
                      states);
    }

    void Build(std::string_view states) {
        Figure = &Instantiate(FigureWith(states));
        Arm = Figure->FindDescendant("Arm");
        Doll = Figure->GetComponent<Puppet>();
        Mover = Figure->GetComponent<Animator>();
    }

    // Handles rather than pointers, because a test may destroy the figure: a handle then tests
    // false instead of dangling.
    Handle<Node> Figure;
    Handle<Node> Arm;
    Handle<Puppet> Doll;
    Handle<Animator> Mover;
};

TEST(Curve, GlidesByEachKeysEaseAndHoldsOutsideItsKeys) {
    // An ease belongs to the key it leads to. At 2.5 InQuad has covered 0.25 of the way from 20 to
    // 40, which is 25; Step holds 40 until time 4 and then drops to 0. Before the first key the
    // value is 10, after the last it is 8.
    const Curve curve = Curve::Parse("1: 10; 2: 20 Linear; 3: 40 InQuad; 4: 0 Step; 6: 8");
    const std::pair<float, float> cases[] = {{0, 10}, {1.5F, 15}, {2.5F, 25}, {3.9F, 40}, {4, 0}, {5, 4}, {9, 8}};
    for (const auto& [time, value] : cases) {
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-4) << time;
    }
    // In turn: times that run backwards, a time that is no number, an ease that does not exist and
    // a value that cannot be read.
    for (const char* malformed : {"1: 0; 0: 1", "soon: 1", "0: 1 Sideways", "0: #12"}) {
        EXPECT_THROW(Curve::Parse(malformed), FormatError) << malformed;
    }
}

TEST_F(AnimatorTest, KeysJointsAndComponentsAndHoldsTheLastPose) {
    Build(R"(<State>
        <Track node="Chest/Arm" ease="Linear" angle="0: 0; 1: 60" y="0: 0; 1: 4" scale="2"/>
        <Track alpha="0: 0; 1: 1 Linear" frame="0: calm; 0.75: cross" property="Puppet.tint" keys="0: #000; 1: #F00 Linear"/>
    </State>)");
    // Half a second in, the angle is halfway from 0 to 60. Keys replace the resting 10 degrees
    // instead of adding to them, and x, which has no key, stays at 1. Text cannot be blended, so
    // the frame is 'calm' until 0.75.
    RunFrames(30);
    EXPECT_NEAR(Arm->LocalAngle(), 30, 0.01);
    EXPECT_NEAR(distance(Arm->LocalPosition(), Vector3(1, 2, 0)), 0, 0.001);
    EXPECT_EQ(Arm->LocalScale(), Vector3(2));
    EXPECT_NEAR(Doll->Alpha, 0.5, 0.001);
    EXPECT_NEAR(Doll->Tint.R, 0.5, 0.001);
    EXPECT_EQ(Doll->Frame, "calm");

    RunFrames(30);
    EXPECT_EQ(Doll->Alpha, 1);
    EXPECT_EQ(Doll->Frame, "cross");
    RunFrames(5);
    EXPECT_NEAR(Arm->LocalAngle(), 60, 0.01);
    EXPECT_EQ(Doll->Frame, "cross");
}

TEST_F(AnimatorTest, CrossFadesAndGivesBackWhatTheNextStateDoesNotKey) {
    Build(R"(<State name="Idle" fade="1"/>
             <State name="Wave" fade="1"><Track node="Arm" angle="50"/><Track frame="smile"/></State>)");
    RunFrames();
    // Wave has no transition or trigger attribute, so its own name serves as the trigger. Half of
    // its one-second fade takes the arm from 10 to 30, while the text switches without waiting for
    // the fade.
    Mover->SetTrigger("Wave");
    RunFrames(30);
    EXPECT_NEAR(Arm->LocalAngle(), 30, 0.01);
    EXPECT_EQ(Doll->Frame, "smile");

    // The new fade starts from the present 30 and not from the 50 that Wave was heading for:
    // halfway to the resting 10 is 20.
    Mover->SetTrigger("Idle");
    RunFrames(30);
    EXPECT_NEAR(Arm->LocalAngle(), 20, 0.01);
    RunFrames(31);
    EXPECT_NEAR(Arm->LocalAngle(), 10, 0.001);
    EXPECT_EQ(Doll->Frame, "plain");
}

TEST_F(AnimatorTest, LayersOverrideOrAdd) {
    Build(R"(<State><Track node="Arm" x="5" y="5"/></State>
             <Layer><State><Track node="Arm" x="7"/></State></Layer>
             <Layer additive="true"><State><Track node="Arm" y="0.5" angle="5"/></State></Layer>)");
    RunFrames(10);
    // The second layer overrides x alone, so y keeps the 5 of the first. The additive layer puts
    // 0.5 on that y, and 5 degrees on the resting 10.
    EXPECT_EQ(Arm->LocalPosition(), Vector3(7, 5.5F, 0));
    EXPECT_NEAR(Arm->LocalAngle(), 15, 0.001);
}

TEST_F(AnimatorTest, ATriggerFiredTwicePlaysOnceAndAnUnknownOneIsIgnored) {
    Build(R"(<State name="Idle"/>
             <State name="Strike" trigger="Slash,Stab" length="0.5" next="Idle">
               <Event method="Say" argument="end"/><Event time="0" method="Say" argument="start"/>
             </State>)");
    Mover->SetTrigger("Slash");
    Mover->SetTrigger("Slash");
    Mover->SetTrigger("Dance");
    EXPECT_FALSE(Mover->IsTriggerSet("Dance"));
    RunSeconds(2);
    // An event without a time fires at the end of its state, so 'start' comes first though it is
    // written second. Two entries, not four, show that Slash played once.
    EXPECT_THAT(Doll->Said, ElementsAre("start", "end"));
    EXPECT_EQ(Mover->CurrentState(), "Idle");

    Mover->SetTrigger("Stab");
    Mover->ResetTrigger("Stab");
    RunSeconds(1);
    EXPECT_EQ(Doll->Said.size(), 2);
}

TEST_F(AnimatorTest, ALoopFiresItsEventsEachLapAtAnySpeed) {
    Build(R"(<State loop="true" length="0.1"><Event time="0.05" method="Say" argument="tick"/></State>)");
    RunFrames(60);
    EXPECT_EQ(Doll->Said.size(), 10);
    // Speed and parameter multiply: 6 times 5 is 30, so one frame covers half a second, or five
    // laps of 0.1. Each lap has to fire its event even though the step jumps over it, which makes
    // ten in two frames.
    Mover->SetSpeed(6);
    Mover->SetFloat("Pace", 5);
    RunFrames(2);
    EXPECT_EQ(Doll->Said.size(), 20);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndATriggerWaitsForItsTransition) {
    Build(R"(<State name="Shut"><Transition to="Open" when="IsOpen"/></State>
             <State name="Open"><Transition to="Shut" when="!IsOpen"/><Transition to="Poked" trigger="Poke"/></State>
             <State name="Poked"/><State name="Full"/><Transition to="Full" when="Stars ge 2"/>)");
    // Shut has no use for Poke, so the trigger stays set until Open is reached and its transition
    // consumes it.
    Mover->SetTrigger("Poke");
    Mover->SetInteger("Stars", 1);
    RunFrames(3);
    EXPECT_EQ(Mover->CurrentState(), "Shut");
    Mover->SetBool("IsOpen", true);
    RunFrames(2);
    EXPECT_EQ(Mover->CurrentState(), "Poked");
    EXPECT_FALSE(Mover->IsTriggerSet("Poke"));
    // The transition to Full stands outside the states, so it also applies in Poked, which has
    // none of its own.
    Mover->SetInteger("Stars", 2);
    RunFrames();
    EXPECT_EQ(Mover->CurrentState(), "Full");
}

TEST_F(AnimatorTest, AnInactiveAnimatorIgnoresTriggersAndStartsAfresh) {
    Build(R"(<State name="Idle"/><State name="FadeIn"><Track alpha="0: 0; 1: 1"/></State>)");
    Mover->SetTrigger("FadeIn");
    EXPECT_EQ(Doll->Alpha, 0) << "it would flash up before its first step";
    RunFrames(10);
    Figure->SetActive(false);
    EXPECT_FALSE(Mover->IsInitialized());
    // Lost, because the animator is inactive: once active again it begins at the first state, and
    // alpha is back at the puppet's own 1.
    Mover->SetTrigger("FadeIn");
    Figure->SetActive(true);
    RunFrames();
    EXPECT_EQ(Mover->CurrentState(), "Idle");
    EXPECT_EQ(Doll->Alpha, 1);
}

TEST_F(AnimatorTest, AnEventMayHideOrDestroyItsOwnNode) {
    Build(R"(<State name="Idle"/>
             <State name="Hide"><Track alpha="0"/><Event method="Hide"/><Event method="Say" argument="late"/></State>
             <State name="Vanish"><Track alpha="0"/><Event method="Vanish"/><Event method="Say" argument="late"/></State>)");
    // Both events of the state fall at its end. Hide runs first and must keep the rest of that
    // batch from being called, or 'late' would be noted.
    Mover->SetTrigger("Hide");
    RunFrames(2);
    EXPECT_THAT(Doll->Said, IsEmpty());
    Figure->SetActive(true);
    Mover->SetTrigger("Vanish");
    RunFrames(2);
    EXPECT_FALSE(Figure);
}

TEST_F(AnimatorTest, FollowsANewControllerAndPartsThatAreAttachedLater) {
    Build(R"(<State><Track node="Arm" x="9"/></State>)");
    RunFrames();
    Mover->SetController(std::static_pointer_cast<AnimatorController>(
        Assets().Parse(R"(<AnimatorController><State><Track node="Hat" y="3"/></State></AnimatorController>)", "Hat")));
    RunFrames();
    EXPECT_EQ(Arm->LocalPosition().x, 1);
    // The second round matters: the first hat has been destroyed, so the track must find another
    // node of the same name.
    for (int hat = 0; hat < 2; ++hat) {
        Node& worn = Arm->CreateChild("Hat");
        RunFrames();
        EXPECT_EQ(worn.LocalPosition().y, 3);
        worn.Destroy();
    }
}

TEST_F(AnimatorTest, FaultsOfAControllerAreReportedWithTheirLines) {
    // These contradict themselves and are refused while parsing: no state, an unknown next state,
    // keys out of order, an event after the end.
    for (const char* states : {"", R"(<State next="Nowhere"/>)", R"(<State><Track x="2: 0; 1: 0"/></State>)",
                               R"(<State length="1"><Event time="2" method="Hide"/></State>)"}) {
        EXPECT_THROW(Assets().Parse(FigureWith(states), "Figure"), AssetError) << states;
    }
    // These parse, since they are wrong only against the figure they are used on. The check finds
    // them by looking at the object: alpha belongs to the puppet on Figure, not to Arm.
    AssetCheck check(Assets(), Types());
    check.CheckObject(*Assets().Parse(FigureWith(R"(<State><Track node="Arm" alpha="1" x="left"/>
                                                    <Event method="Sing"/></State>)"),
                                      "Figure"));
    EXPECT_THAT(check.Faults(),
                ElementsAre(HasSubstr(":2: The keys of 'x'"), HasSubstr(":2: The node 'Arm' has no 'alpha'"),
                            HasSubstr(":3: No component of 'Figure' has the method 'Sing'")));
}

} // namespace
} // namespace Platform::Testing
