/*
 * Tests the loader that changes between splash, game, story and battle scenes, mostly by the list
 * of loaded scenes at chosen moments. Probe components take the place of the story teller and the
 * battle starter and record what they are given, so a test can see when set-up ran, make it fail,
 * or end a battle itself. The fixture has the splash up before each test starts. Most tests then
 * start a change, run some frames to look at it midway, and await its end.
 */
#include "app/screens/ScreensTest.h"
#include "platform/assets/Template.h"
#include "platform/render/Rehearsal.h"
#include "support/foundation/EventRecorder.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "ui/scenes/FinishedInitialLoadingEvent.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere::Testing {
namespace {

// Records how a story scene was set up, and can refuse it.
struct StoryProbe final : Component, IStoryTeller {
    void SetupAction(std::shared_ptr<const MissionData>, std::shared_ptr<const SimActionData>,
                     std::function<void(bool)>, bool autoStart) override {
        // Thrown before anything is recorded, so a refused probe never counts as started.
        if (FailsToSetUp) {
            throw ArgumentError("A story without a script");
        }
        HasStarted = autoStart;
        // Counted during set-up, since afterwards the story before is gone: 2 means that both
        // scenes were loaded at that moment.
        StoriesLoaded = std::ranges::count(GetNode().GetScene()->Manager().LoadedScenes(), "FlowStory",
                                           [](const auto& scene) { return scene->Name(); });
    }

    void GiveUpOnFailedStart(const std::exception_ptr& failure) override { GivenUp = failure; }
    std::exception_ptr GivenUp;
    // Static, because it has to be set before the loader creates the probe. It outlives the test,
    // so whoever sets it must reset it.
    static inline bool FailsToSetUp = false;
    bool HasStarted = false;
    /// Story scenes loaded when it was set up.
    long StoriesLoaded = 0;
};

// Keeps the team and the callback, so that a test ends the battle when it wants, with the result
// it wants.
struct BattleProbe final : Component, IBattleStarter {
    void Initialize(BattleId, std::optional<SimActionId>, std::vector<BattleCharacterDefinition> team,
                    BattleEndedCallback battleEnded) override {
        Team = std::move(team);
        End = std::move(battleEnded);
    }

    void GiveUpOnFailedStart(const std::exception_ptr& failure) override { GivenUp = failure; }
    std::exception_ptr GivenUp;
    std::vector<BattleCharacterDefinition> Team;
    BattleEndedCallback End;
};

class SceneFlow : public ScreensTest {
protected:
    // The probe types are registered before any scene is loaded, and the bindings are complete
    // before Build. Awaiting the splash gives each test the same start: FlowStatic and FlowSplash.
    SceneFlow() {
        Types().Add<StoryProbe, BattleProbe>();
        Loader = std::static_pointer_cast<SceneLoader>(Assets().Parse(R"(
            <SceneLoader>
              <splashScreen sceneName="FlowSplash"/><staticScene sceneName="FlowStatic"/><uiScene sceneName="FlowUI"/>
              <gameScene sceneName="FlowGame"/><battleScene sceneName="FlowBattle"/><storyTellerScene sceneName="FlowStory"/>
            </SceneLoader>)",
                                                                      "Loader"));
        Loader->InstallBindings(Services());
        Services().Bind<MainHubInitialViewSetter>();
        Services().Bind<MainHubInitialPopupSetter>();
        Services().Build();
        Stage();
        Await(Loader->LoadSplashScreen());
    }

    /// All but the first, which stands for the boot scene.
    Names Loaded() {
        Names names;
        for (const auto& scene : Scenes().LoadedScenes()) {
            names.push_back(scene->Name());
        }
        // Needs at least one loaded scene. An empty result means that only the boot scene is left.
        return {names.begin() + 1, names.end()};
    }

    std::shared_ptr<SceneLoader> Loader;
};

TEST_F(SceneFlow, TheSplashStaysForItsMinimumAndTheInitialLoadingIsAnnouncedOnce) {
    EventRecorder<FinishedInitialLoadingEvent> announced(Bus());
    // The splash must last 700 ms. After 0.65 s the game scene is loaded, but the splash still
    // stands and the change goes on; after 0.65 + 0.15 = 0.8 s it is over.
    const Task<> change = Loader->LoadGameScene(700, true);
    RunSeconds(0.65F);
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowSplash", "FlowUI", "FlowGame"}));
    EXPECT_TRUE(Loader->IsChangingScenes());
    RunSeconds(0.15F);
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_FALSE(Loader->IsChangingScenes());

    // A second initial load, yet the recorder must still hold one event.
    Await(Loader->LoadGameScene(0, true));
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowGame"}));
    EXPECT_EQ(announced.Events.size(), 1);
}

TEST_F(SceneFlow, AStoryMayStartWhileTheFirstChangeIsFinishingAndLeavesNoViewOrBar) {
    const Task<> first = Loader->LoadGameScene(1000, true);
    // Five frames in, the first change still waits for its minimum of 1000 ms, and the story
    // starts within that wait.
    RunFrames(5);
    Navigation().PushView("HomeView", Enter::None);
    Navigation().PushView("PlainView", Enter::None);
    Await(Loader->LoadStoryScene(nullptr, nullptr, nullptr, 0));
    EXPECT_TRUE(Scenes().FindComponent<StoryProbe>()->HasStarted);
    EXPECT_EQ(Views(), Names{});
    EXPECT_FALSE(Bars().ShowingTopBar || Bars().ShowingBottomBar);
    // The story is up, but the first change still counts as under way. When it ends, it must leave
    // the story's scenes as they are.
    EXPECT_TRUE(Loader->IsChangingScenes());

    Await(first);
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowStory"}));
}

TEST_F(SceneFlow, AStoryThatFollowsAnotherIsSetUpInItsOwnSceneWhileTheOneBeforeStillShows) {
    Await(Loader->LoadGameScene(0, true));
    Await(Loader->LoadStoryScene(nullptr, nullptr, nullptr, 0));
    const Handle<StoryProbe> first = Scenes().FindComponent<StoryProbe>();
    // With only the game scene before it, the first story counts just its own scene.
    EXPECT_EQ(first->StoriesLoaded, 1);

    Await(Loader->LoadStoryScene(nullptr, nullptr, nullptr, 0));
    const Handle<StoryProbe> second = Scenes().FindComponent<StoryProbe>();
    // The first probe went with its scene, so the lookup above can only have found the second.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->HasStarted);
    EXPECT_EQ(second->StoriesLoaded, 2);
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowStory"}));
}

TEST_F(SceneFlow, ANewSceneIsRehearsedWithTheOneBeforeStillLoadedAndAFailedSetUpStillEndsTheChange) {
    Await(Loader->LoadGameScene(0, true));
    // On a watched display a new scene is rehearsed before it takes over. That leaves a frame in
    // which the old and the new scene are both loaded and the Rehearsal components can be seen.
    Display->SetWatched(true);
    const Task<> change = Loader->LoadStoryScene(nullptr, nullptr, nullptr, 0);
    RunFrames();
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowGame", "FlowStory"}));
    EXPECT_TRUE(Scenes().FindNode("Story")->PeekComponent<Rehearsal>());
    EXPECT_TRUE(Named("ViewsLayer").PeekComponent<Rehearsal>());
    Await(change);
    EXPECT_FALSE(Scenes().FindNode("Story")->PeekComponent<Rehearsal>() ||
                 Named("ViewsLayer").PeekComponent<Rehearsal>());
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowStory"}));

    StoryProbe::FailsToSetUp = true;
    // The error reaches the caller, but the change is still carried through: it ends, one story
    // scene stays loaded, and the next change works.
    EXPECT_THROW(Await(Loader->LoadStoryScene(nullptr, nullptr, nullptr, 0)), ArgumentError);
    StoryProbe::FailsToSetUp = false;
    EXPECT_FALSE(Loader->IsChangingScenes());
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowStory"}));
    Await(Loader->LoadGameScene(0, true));
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowGame"}));
}

TEST_F(SceneFlow, WhatTheHubOpensFirstIsMadeAFrameEachWhileTheSceneBeforeStillShows) {
    // Counts frames until the new game scene stands beside the old one. A game scene must already
    // be loaded, or the count of two is not reached and the loop does not end.
    const auto framesToLoadTheGameScene = [&] {
        const Task<> change = Loader->LoadGameScene(0, true);
        int frames = 0;
        for (; std::ranges::count(Loaded(), "FlowGame") < 2; ++frames) {
            RunFrames();
        }
        Await(change);
        return frames;
    };
    Await(Loader->LoadGameScene(0, true));
    // The baseline: a load with nothing to make ahead.
    const int withNothingToMake = framesToLoadTheGameScene();

    Await(Loader->LoadStoryScene(nullptr, nullptr, nullptr, 0));
    Services().Resolve<MainHubInitialViewSetter>()->SetNextView("PlainView");
    // A popup that is missing or cannot be read costs no frame, and is left for its opening to report.
    Services().Resolve<MainHubInitialPopupSetter>()->SetNextPopup("UnreadablePopup");
    Get<MainHubPopupOpener>().QueuePopup(0, "NoSuchPopup", false, Enter::None, nullptr);
    Get<MainHubPopupOpener>().QueuePopup(0, "PlainPopup", false, Enter::None, nullptr);
    Get<MainHubPopupOpener>().QueueView(0, "OtherView", Enter::None, nullptr);
    // How many of the three readable screens have their template loaded so far.
    const auto made = [&] {
        return std::ranges::count_if(Names{"UI/Views/PlainView", "UI/Views/OtherView", "UI/Popups/PlainPopup"},
                                     [&](const std::string& path) { return Assets().IsLoaded<Template>(path); });
    };
    const Task<> change = Loader->LoadGameScene(0, true);
    // The first template may take a few frames to appear, so up to three are allowed. From then
    // on, each frame must add exactly one.
    for (int frame = 0; frame < 3 && made() == 0; ++frame) {
        RunFrames();
    }
    ASSERT_EQ(made(), 1);
    for (long more = 2; more <= 3; ++more) {
        // With FlowStory still the last scene, the making happens before the game scene is loaded.
        EXPECT_EQ(Loaded().back(), "FlowStory");
        RunFrames();
        EXPECT_EQ(made(), more);
    }
    Await(change);

    // Made already, they cost no frame the next time.
    EXPECT_EQ(framesToLoadTheGameScene(), withNothingToMake);
}

TEST_F(SceneFlow, ABattleCoversTheStoryAndReportsOnceTheStoryIsBack) {
    Await(Loader->LoadGameScene(0, true));
    Await(Loader->LoadStoryScene(nullptr, nullptr, nullptr, 0));
    // Stays empty until the callback runs, so the final comparison with 7 also proves that it was
    // called.
    std::optional<int> turns;
    const auto onFinished = [&](const BattleResult& result) {
        turns = result.Turns;
        // Checked inside the callback, because the order is the point: the story's nodes must be
        // back before the result is told.
        EXPECT_EQ(Loaded().back(), "FlowStory");
        EXPECT_TRUE(Scenes().FindNode("Story") && Scenes().FindNode("UICamera"));
    };
    Await(Loader->PushBattleScene(BattleId("Moths"), onFinished, {}, SimActionId(), 0, true));
    // While the battle covers it, the lookup finds neither the story's node nor its camera.
    EXPECT_FALSE(Scenes().FindNode("Story") || Scenes().FindNode("UICamera"));

    Scenes().FindComponent<BattleProbe>()->End({.Turns = 7});
    RunFrames(5);
    EXPECT_EQ(turns, 7);
}

TEST_F(SceneFlow, ABattleThatIsTriedOutReplacesTheGameSceneAndReturnsToIt) {
    Await(Loader->LoadGameScene(0, true));
    // No team is passed here, so the loader supplies one, with Quenna second.
    Await(Loader->LoadBattleScene(BattleId("Moths"), 0));
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowBattle"}));
    const auto battle = Scenes().FindComponent<BattleProbe>();
    EXPECT_EQ(battle->Team.at(1).CharacterId, CharacterId("Quenna"));
    battle->End({});
    RunFrames(5);
    EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowUI", "FlowGame"}));
}

TEST_F(SceneFlow, UnloadingEverythingAbandonsAChangeAtAnyPoint) {
    // Each round lets the change run one frame longer, from none to five, before everything is
    // unloaded.
    for (int frames = 0; frames < 6; ++frames) {
        Loader->LoadGameScene(50, true).Forget();
        RunFrames(frames);
        Loader->UnloadAllScenes();
        // Gives an abandoned change time to carry on by mistake, which would show as a loaded
        // scene.
        RunFrames(10);
        EXPECT_EQ(Loaded(), Names{});
        EXPECT_FALSE(Loader->IsChangingScenes());
        // Brings back the state that the fixture began with, for the next round.
        Await(Loader->LoadSplashScreen());
        EXPECT_EQ(Loaded(), (Names{"FlowStatic", "FlowSplash"}));
    }
}

TEST_F(SceneFlow, AChangeThatThrowsIsNoLongerUnderWay) {
    Await(Loader->LoadGameScene(0, true));
    // There is nothing beneath to return to, and then nothing to cover.
    EXPECT_THROW(Await(Loader->PopScene(0)), InvalidOperationError);
    // Read after each failure, since a flag cleared only on success would still be up here.
    EXPECT_FALSE(Loader->IsChangingScenes());
    EXPECT_THROW(Await(Loader->PushBattleScene(BattleId("Moths"), nullptr, {}, SimActionId(), 0, true)),
                 InvalidOperationError);
    EXPECT_FALSE(Loader->IsChangingScenes());
}

TEST_F(SceneFlow, AReferenceLoadsOnlyAnEnabledSceneOfTheBuild) {
    // The reference takes a name, a build index and whether the scene is enabled. A name alone
    // counts as not in the build, and an index without the flag as not enabled.
    const std::pair<SceneReference, const char*> faults[] = {
        {{}, "No scene specified."},
        {{"FlowGame"}, "Scene FlowGame is not in the build settings"},
        {{"FlowGame", 1}, "Scene FlowGame is not enabled in the build settings"}};
    for (const auto& [reference, message] : faults) {
        EXPECT_THAT([&] { reference.LoadScene(Scenes(), LoadSceneMode::Additive); },
                    testing::ThrowsMessage<SceneReference::SceneLoadException>(message));
    }
    // The same name and index load once the flag is set.
    SceneReference{"FlowGame", 1, true}.LoadScene(Scenes(), LoadSceneMode::Additive);
    EXPECT_EQ(Loaded().back(), "FlowGame");
}

} // namespace
} // namespace Duskmere::Testing
