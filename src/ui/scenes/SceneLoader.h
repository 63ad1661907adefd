#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/SceneContext.h"
#include "ui/scenes/SceneEntryPoints.h"
#include "ui/scenes/SceneReference.h"

namespace Duskmere {

class IScreensNavigationService;
class UIBarsViewModel;
class UISceneController;

/// Loads and unloads every scene but the boot scene. The static and UI scenes are loaded once and stay; beside them one
/// scene is current: the splash, the game scene or the story teller, over which a battle can be pushed.
class SceneLoader final : public InstallerAsset {
public:
    static void Describe(TypeBuilder<SceneLoader>& type);

    void InstallBindings(Container& container) override;

    bool IsChangingScenes() const { return _operationsUnderWay > 0; }

    Task<> LoadSplashScreen();
    Task<> LoadGameScene(std::int64_t minimumWaitTimeInMilis, bool enableUI);
    Task<> LoadStoryScene(std::shared_ptr<const MissionData> missionData,
                          std::shared_ptr<const SimActionData> simActionData, std::function<void(bool)> onPlayEnd,
                          int minimumWaitTimeInMilis);

    /// Ends when the battle begins. `onBattleFinished` runs once the scene beneath is back.
    Task<> PushBattleScene(BattleId battleId, BattleEndedCallback onBattleFinished,
                           std::vector<BattleCharacterDefinition> team, SimActionId simActionId,
                           int minimumWaitTimeInMilis, bool enableUI);
    Task<> PopScene(int minimumWaitTimeInMilis);

    /// For trying a battle out: it replaces the current scene, and the game scene follows it.
    Task<> LoadBattleScene(BattleId battleId, int minimumWaitTimeInMilis);

    /// Leaves only the boot scene, at once, and abandons the operations under way.
    void UnloadAllScenes();

private:
    /// Counts an operation as under way for as long as it lives, however it ends. One that outlives the unloading of
    /// every scene no longer counts.
    class UnderWay {
    public:
        explicit UnderWay(SceneLoader& loader);
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;
        ~UnderWay();

    private:
        Handle<SceneLoader> _loader;
        int _round;
    };

    Task<> Abandonable(Task<> operation);
    Task<> OpenSplash();
    /// `setUp` runs a frame after the new scene loads, while it is kept off the screen and the scene before still
    /// shows: that scene may be another story teller.
    Task<> ChangeScene(SceneReference newScene, std::int64_t minimumWaitTimeInMilis,
                       std::function<void(Scene&)> setUp = {});
    /// Closes the views and loads what every scene stands on, before the new scene loads.
    Task<> PrepareFor(SceneReference newScene);
    Task<> PushScene(SceneReference newScene, std::int64_t minimumWaitTimeInMilis,
                     std::function<void(Scene&)> setUp = {});
    /// Sets a scene that has just loaded up a frame later, and keeps it off the screen, with the environments and
    /// popups that setting it up made, until its pictures and glyphs are made, while the scene before stays on show,
    /// live. Answers what went wrong in setting it up, or in starting it before then.
    Task<std::exception_ptr> SetUpOffStage(Handle<Scene> scene, std::vector<Handle<Node>> overlaidBefore,
                                           std::function<void(Scene&)> setUp);
    /// What a scene that has just loaded shows.
    std::vector<Handle<Node>> NodesOf(const Scene& scene) const;
    Task<Handle<Scene>> LoadLast(SceneReference scene);
    /// Makes each template that is not made yet in a frame of its own, while the scene before still shows, so that
    /// the frame that sets the next scene up only instantiates it.
    Task<> MakeAhead(std::vector<std::string> templates);
    /// The templates of the screens that the hub opens as the game scene starts.
    std::vector<std::string> TemplatesTheHubOpens() const;
    /// What went wrong, for the caller once the change has ended.
    static std::exception_ptr SetUp(Scene& scene, const std::function<void(Scene&)>& setUp);
    Handle<Node> UILayer(std::string_view name) const;
    /// The environments and popups over the scenes.
    std::vector<Handle<Node>> OverlaidNodes() const;
    /// The old scene stays on show while the new one is set up, but what is made meanwhile belongs to the new one: the
    /// screens that it opens must not be injected from a scene that is about to go.
    void StopLendingTheOldScenesInstantiator();
    Task<> ReturnToSceneBeneath(std::int64_t minimumWaitTimeInMilis);
    Task<> LeaveBattle(BattleResult result, BattleEndedCallback onBattleFinished, int minimumWaitTimeInMilis,
                       bool enableUI);
    Task<> LoadStaticIfNeeded();
    Task<> LoadUIIfNeeded();
    Task<> Load(const SceneReference& scene);
    Task<> PushInitialLoadingEvent();
    void TryPopViews();
    void EnableUIObjects();
    void DisableUIObjects();
    void HideBars();
    const SceneReference& TopScene() const;
    SceneReference TakeTopScene();
    void SetSceneActive(const SceneReference& scene, bool active);
    void ReleaseUnusedAssets();

    SceneReference _splashScreen;
    SceneReference _staticScene;
    SceneReference _uiScene;
    SceneReference _gameScene;
    SceneReference _battleScene;
    SceneReference _storyTellerScene;

    Injected<SceneManager> _scenes;
    Injected<IClock> _clock;
    Handle<IScreensNavigationService> _navigationService;
    Handle<UISceneController> _uiSceneController;
    Handle<UIBarsViewModel> _barsViewModel;
    std::vector<SceneReference> _transientScene;
    bool _staticSceneLoaded = false;
    bool _uiSceneLoaded = false;
    /// A new player's first story starts while the change to the game scene is still finishing.
    int _operationsUnderWay = 0;
    /// Which unloading of every scene the operations under way began after.
    int _round = 0;
    CancellationScope _operations;
};

} // namespace Duskmere
