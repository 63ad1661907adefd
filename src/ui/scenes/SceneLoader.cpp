/*
 * Moves the game between splash, game, story and battle scenes, above a static scene and an
 * interface scene that load once and stay. The list of transient scenes works as a stack: a change
 * replaces its top, a push adds to it and deactivates the scene beneath, and a pop uncovers that
 * scene again. A new scene loads beside the old one and is set up through a callback before the
 * old one goes. The operations run in a group that UnloadAllScenes cancels as it resets the shared
 * state.
 */
#include "ui/scenes/SceneLoader.h"

#include "foundation/eventbus/IEventBus.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/Renderer.h"
#include "platform/tasks/Waits.h"
#include "ui/bars/UIBarsViewModel.h"
#include "ui/hubqueue/MainHubInitialSetters.h"
#include "ui/hubqueue/MainHubPopupOpener.h"
#include "ui/loading/IAssetsLoaderService.h"
#include "ui/loading/IUiLoaderService.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/scenes/FinishedInitialLoadingEvent.h"
#include "ui/scenes/UISceneController.h"

namespace Duskmere {

namespace {

// Waits only for the rest of the minimum: with 1000 asked for and 700 elapsed, 300 milliseconds.
// At 1200 elapsed the rest is -200, and an empty task is returned instead of a delay.
Task<> WaitOutMinimum(const Stopwatch& stopwatch, std::int64_t minimumInMilis) {
    const std::int64_t left = minimumInMilis - stopwatch.ElapsedMilliseconds();
    return left > 0 ? RealTimeDelay(std::chrono::milliseconds(left)) : Task<>();
}

/// Once the scene is set up, the part of it that the scene flow handed it to answers for what fails as it starts.
void HandOverFailedStarts(Scene& scene, Handle<ISceneUnit> unit) {
    scene.OnFailedStart([unit = std::move(unit)](const std::exception_ptr& failure) {
        if (unit) {
            unit->GiveUpOnFailedStart(failure);
        }
    });
}

} // namespace

// Counts an operation as under way for as long as this guard lives, and notes the round it began
// in.
SceneLoader::UnderWay::UnderWay(SceneLoader& loader) : _loader(&loader), _round(loader._round) {
    ++loader._operationsUnderWay;
}

SceneLoader::UnderWay::~UnderWay() {
    // A guard from a cancelled operation may be destroyed after UnloadAllScenes has set the count
    // to zero. Its round is then out of date, and without this check the count would fall to -1.
    if (_loader && _loader->_round == _round) {
        --_loader->_operationsUnderWay;
    }
}

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type) {
    using Self = SceneLoader;
    type.Base<InstallerAsset>();
    type.Fields<&Self::_splashScreen, &Self::_staticScene, &Self::_uiScene, &Self::_gameScene, &Self::_battleScene,
                &Self::_storyTellerScene>();
    type.Inject<&Self::_scenes, &Self::_clock>();
}

void SceneLoader::InstallBindings(Container& container) {
    // Cleared at each installation, so that the first operation after it loads the two lasting
    // scenes.
    _staticSceneLoaded = false;
    _uiSceneLoaded = false;
    container.BindInstance(Share(this));
}

Task<> SceneLoader::LoadSplashScreen() {
    return Abandonable(OpenSplash());
}

Task<> SceneLoader::LoadGameScene(std::int64_t minimumWaitTimeInMilis, bool enableUI) {
    if (enableUI) {
        EnableUIObjects();
    }
    return Abandonable(ChangeScene(_gameScene, minimumWaitTimeInMilis));
}

Task<> SceneLoader::LoadStoryScene(std::shared_ptr<const MissionData> missionData,
                                   std::shared_ptr<const SimActionData> simActionData,
                                   std::function<void(bool)> onPlayEnd, int minimumWaitTimeInMilis) {
    HideBars();
    // The story sets its stage up before the scene shows, so that its first pictures are ready when it does.
    const auto setUp = [&](Scene& story) {
        const Handle<IStoryTeller> teller = story.FindComponent<IStoryTeller>();
        teller->SetupAction(std::move(missionData), std::move(simActionData), std::move(onPlayEnd), /*autoStart=*/true);
        HandOverFailedStarts(story, teller);
    };
    // Awaited rather than returned, because setUp refers to this coroutine's parameters, which
    // must live until it has run. It also moves them out, so it may run only once.
    co_await Abandonable(ChangeScene(_storyTellerScene, minimumWaitTimeInMilis, setUp));
}

Task<> SceneLoader::PushBattleScene(BattleId battleId, BattleEndedCallback onBattleFinished,
                                    std::vector<BattleCharacterDefinition> team, SimActionId simActionId,
                                    int minimumWaitTimeInMilis, bool enableUI) {
    DisableUIObjects();
    // The battle ends long after this coroutine may have finished, so the callback holds copies
    // and a handle to the loader, not references.
    const auto battleEnded = [=, self = Handle(this)](const BattleResult& result) {
        self->LeaveBattle(result, onBattleFinished, minimumWaitTimeInMilis, enableUI).Forget();
    };
    const auto setUp = [&](Scene& battle) {
        const Handle<IBattleStarter> starter = battle.FindComponent<IBattleStarter>();
        starter->Initialize(battleId, simActionId, std::move(team), battleEnded);
        HandOverFailedStarts(battle, starter);
    };
    co_await Abandonable(PushScene(_battleScene, minimumWaitTimeInMilis, setUp));
}

Task<> SceneLoader::PopScene(int minimumWaitTimeInMilis) {
    return Abandonable(ReturnToSceneBeneath(minimumWaitTimeInMilis));
}

Task<> SceneLoader::LoadBattleScene(BattleId battleId, int minimumWaitTimeInMilis) {
    DisableUIObjects();
    const auto setUp = [self = Handle(this), battleId](Scene& battle) {
        const std::vector<BattleCharacterDefinition> team{{CharacterConstants::MAIN_CHARACTER_ID, 0},
                                                          {CharacterId("Quenna"), 0}};
        // This battle replaced the scene before it instead of covering it, so there is nothing to
        // pop back to. Whatever the result, its end loads the game scene anew.
        const auto battleEnded = [self](const BattleResult&) { self->LoadGameScene(0, /*enableUI=*/true).Forget(); };
        const Handle<IBattleStarter> starter = battle.FindComponent<IBattleStarter>();
        starter->Initialize(battleId, std::nullopt, team, battleEnded);
        HandOverFailedStarts(battle, starter);
    };
    co_await Abandonable(ChangeScene(_battleScene, minimumWaitTimeInMilis, setUp));
}

void SceneLoader::UnloadAllScenes() {
    // Cancelled before anything is unloaded, so that no operation goes on to work with scenes and
    // services that are being dropped here.
    _operations.CancelAll();
    ++_round;
    _operationsUnderWay = 0;
    // The first loaded scene stays, and the others go in reverse order: of A, B and C, first C and
    // then B.
    for (auto scenes = _scenes->LoadedScenes(); scenes.size() > 1; scenes.pop_back()) {
        _scenes->UnloadScene(*scenes.back());
    }
    _transientScene.clear();
    _staticSceneLoaded = false;
    _uiSceneLoaded = false;
    _navigationService = nullptr;
    _uiSceneController = nullptr;
    _barsViewModel = nullptr;
}

// Enters the task in the group that UnloadAllScenes cancels and hands the same task back, for the
// caller to await or forget.
Task<> SceneLoader::Abandonable(Task<> operation) {
    _operations.Run(operation);
    return operation;
}

Task<> SceneLoader::OpenSplash() {
    const UnderWay underWay(*this);
    co_await LoadStaticIfNeeded();
    co_await Load(_splashScreen);
    // Listed only once it has loaded. A change needs a current scene to replace, and the splash is
    // the one that the first change finds.
    _transientScene.push_back(_splashScreen);
}

Task<> SceneLoader::ChangeScene(SceneReference newScene, std::int64_t minimumWaitTimeInMilis,
                                std::function<void(Scene&)> setUp) {
    // Taken off the list before the first wait, and put back if loading fails. With no current
    // scene this throws before the operation is counted.
    const SceneReference oldScene = TakeTopScene();
    const UnderWay underWay(*this);
    const Stopwatch stopwatch(_clock);
    std::exception_ptr loadFailure;
    Handle<Scene> loaded;
    std::vector<Handle<Node>> overlaidBefore;
    try {
        co_await PrepareFor(newScene);
        // Noted before the new scene loads, so that SetUpOffStage can tell what that scene adds to
        // the layers from what was there already.
        overlaidBefore = OverlaidNodes();
        StopLendingTheOldScenesInstantiator();
        loaded = co_await LoadLast(newScene);
    } catch (const std::exception&) {
        loadFailure = std::current_exception();
    }
    if (loadFailure) {
        // The scene before was never unloaded: it stays current, and whoever asked for the change leads on from it.
        _transientScene.push_back(oldScene);
        std::rethrow_exception(loadFailure);
    }
    _transientScene.push_back(newScene);
    // A failed set-up is returned, not thrown, and is rethrown only at the end. By then the old
    // scene is unloaded and the new one is the sole replacement on the list, so the next change
    // starts from an orderly state.
    const std::exception_ptr failure = co_await SetUpOffStage(loaded, overlaidBefore, setUp);
    co_await WaitOutMinimum(stopwatch, minimumWaitTimeInMilis);
    co_await _scenes->UnloadSceneAsync(oldScene.SceneName);
    // Comes after the unloading, when what only the old scene used is no longer in use.
    ReleaseUnusedAssets();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task<> SceneLoader::PrepareFor(SceneReference newScene) {
    co_await LoadStaticIfNeeded();
    TryPopViews();
    // The event goes out only if this change is the one that loads the interface. It is awaited,
    // so that the listeners are done before the new scene starts to load.
    if (!_uiSceneLoaded) {
        co_await LoadUIIfNeeded();
        co_await PushInitialLoadingEvent();
    }
    // Comes after the interface is loaded, because the services that know which screens the hub
    // opens are in that scene's container.
    if (newScene.SceneName == _gameScene.SceneName) {
        co_await MakeAhead(TemplatesTheHubOpens());
    }
}

Task<> SceneLoader::PushScene(SceneReference newScene, std::int64_t minimumWaitTimeInMilis,
                              std::function<void(Scene&)> setUp) {
    const UnderWay underWay(*this);
    const Stopwatch stopwatch(_clock);
    co_await LoadStaticIfNeeded();
    TryPopViews();
    co_await LoadUIIfNeeded();
    // A copy, since TopScene returns a reference into the list, and the push_back below may move
    // its elements.
    const SceneReference beneath = TopScene();
    const std::vector<Handle<Node>> overlaidBefore = OverlaidNodes();
    std::exception_ptr loadFailure;
    Handle<Scene> loaded;
    try {
        loaded = co_await LoadLast(newScene);
    } catch (const std::exception&) {
        loadFailure = std::current_exception();
    }
    if (loadFailure) {
        // The scene beneath stays current and active.
        std::rethrow_exception(loadFailure);
    }
    // On top before it is set up, since a battle can end at once.
    _transientScene.push_back(newScene);
    // The battle can end during its set-up or the waits that follow, and LeaveBattle then takes it
    // off the list. The name on top is therefore compared again before the scene is unloaded or
    // the one beneath deactivated.
    const std::exception_ptr failure = co_await SetUpOffStage(loaded, overlaidBefore, setUp);
    if (failure) {
        // As if it had never loaded: the scene beneath stays current and active.
        if (TopScene().SceneName == newScene.SceneName) {
            co_await _scenes->UnloadSceneAsync(TakeTopScene().SceneName);
        }
        std::rethrow_exception(failure);
    }
    co_await WaitOutMinimum(stopwatch, minimumWaitTimeInMilis);
    // The scene beneath goes dark last, when the new one is ready. If the new one has already been
    // popped, deactivating here would switch off the very scene that the player has returned to.
    if (TopScene().SceneName == newScene.SceneName) {
        SetSceneActive(beneath, false);
    }
}

Task<> SceneLoader::ReturnToSceneBeneath(std::int64_t minimumWaitTimeInMilis) {
    const UnderWay underWay(*this);
    const Stopwatch stopwatch(_clock);
    co_await LoadStaticIfNeeded();
    co_await LoadUIIfNeeded();
    // Begun here and awaited further down, so that the scene beneath can show in the meantime. Its
    // entry is taken off first: a list of game and battle becomes just game, which TopScene then
    // returns below. If nothing lies beneath, TopScene throws.
    const Task<> unloading = Abandonable(_scenes->UnloadSceneAsync(TakeTopScene().SceneName));
    TryPopViews();
    SetSceneActive(TopScene(), true);
    co_await WaitOutMinimum(stopwatch, minimumWaitTimeInMilis);
    co_await unloading;
    ReleaseUnusedAssets();
}

Task<> SceneLoader::LeaveBattle(BattleResult result, BattleEndedCallback onBattleFinished, int minimumWaitTimeInMilis,
                                bool enableUI) {
    // The callback comes after the pop, so that it finds the earlier scene active again and can
    // start a change of its own. If the pop fails, it is not called. The result is held by value,
    // as the battle's own need not outlast this wait.
    co_await PopScene(minimumWaitTimeInMilis);
    if (enableUI) {
        EnableUIObjects();
    }
    if (onBattleFinished) {
        onBattleFinished(result);
    }
}

Task<> SceneLoader::LoadStaticIfNeeded() {
    if (!_staticSceneLoaded) {
        co_await Load(_staticScene);
        // Set only after the load has succeeded, so that the next operation tries again after a
        // failure.
        _staticSceneLoaded = true;
    }
}

Task<> SceneLoader::LoadUIIfNeeded() {
    if (!_uiSceneLoaded) {
        co_await Load(_uiScene);
        // These three are looked up once and kept until UnloadAllScenes. Before that they are
        // null, which the methods using them check for. The flag follows last, so that it stands
        // only when all the lookups have been made.
        _navigationService =
            _scenes->FindScene(_uiScene.SceneName)->GetContainer().Resolve<IScreensNavigationService>();
        _uiSceneController = _scenes->FindComponent<UISceneController>();
        _barsViewModel = _scenes->FindComponent<UIBarsViewModel>();
        _uiSceneLoaded = true;
    }
}

Task<> SceneLoader::Load(const SceneReference& scene) {
    // Additive, so that the scenes already loaded stay. Unloading is a separate step for the
    // callers.
    return _scenes->LoadSceneAsync(scene.SceneName, LoadSceneMode::Additive);
}

Task<> SceneLoader::PushInitialLoadingEvent() {
    return _scenes->ProjectContainer().Resolve<IEventBus>()->Dispatch(FinishedInitialLoadingEvent{});
}

Task<Handle<Scene>> SceneLoader::LoadLast(SceneReference scene) {
    co_await Load(scene);
    // Nothing else loads before the awaiter goes on; the scene before may have the same name.
    co_return _scenes->LoadedScenes().back();
}

Task<> SceneLoader::MakeAhead(std::vector<std::string> templates) {
    // What is made now was asked for since the last release, so it stays at least until the change after this one.
    const Handle<AssetLibrary> assets = _scenes->ProjectContainer().Resolve<AssetLibrary>();
    for (const std::string& path : templates) {
        try {
            if (assets->IsLoaded<Template>(path) || !assets->Exists<Template>(path)) {
                continue;
            }
            // Spreads the loading over frames, one for each template that still needs it: of 5
            // existing templates with 2 already loaded, 3 frames.
            co_await NextFrame();
            assets->TryLoad<Template>(path);
        } catch (const std::exception&) {
            // Opening the screen reports it, as it would have without this.
        }
    }
}

std::vector<std::string> SceneLoader::TemplatesTheHubOpens() const {
    const Handle<Scene> staticScene = _scenes->FindScene(_staticScene.SceneName);
    const Handle<Scene> ui = _scenes->FindScene(_uiScene.SceneName);
    if (!staticScene || !ui) {
        return {};
    }
    const auto loader = ui->GetContainer().TryResolve<IUiLoaderService>();
    const auto opener = ui->GetContainer().TryResolve<MainHubPopupOpener>();
    const auto viewSetter = staticScene->GetContainer().TryResolve<MainHubInitialViewSetter>();
    const auto popupSetter = staticScene->GetContainer().TryResolve<MainHubInitialPopupSetter>();
    // Without all of these the list is empty and nothing is made ahead. The screens then load as
    // they are opened.
    if (!loader || !opener || !viewSetter || !popupSetter) {
        return {};
    }
    const ScreenIds screens = opener->ScreensAtHubStart(*viewSetter, *popupSetter);
    std::vector<std::string> templates;
    const auto add = [&](std::string path) {
        // Screens can share a template. The first mention keeps its place, so the views' templates
        // come before those that only popups need.
        if (std::ranges::find(templates, path) == templates.end()) {
            templates.push_back(std::move(path));
        }
    };
    for (const std::string& view : screens.Views) {
        add(loader->ViewPath(view));
    }
    for (const std::string& popup : screens.Popups) {
        add(loader->PopupPath(popup));
    }
    return templates;
}

// Turns whatever the set-up throws into a return value. Null means that it succeeded or that there
// was none.
std::exception_ptr SceneLoader::SetUp(Scene& scene, const std::function<void(Scene&)>& setUp) {
    try {
        if (setUp) {
            setUp(scene);
        }
        return nullptr;
    } catch (...) {
        // The change still ends, so that the next one finds the scenes in order.
        return std::current_exception();
    }
}

// Runs the set-up while the scene's nodes are in rehearsal, and returns a failure for the caller
// to rethrow when its own steps are done. The rehearsal is created before the set-up and awaited
// after it, so that it covers the frames in which the set-up takes effect.
Task<std::exception_ptr> SceneLoader::SetUpOffStage(Handle<Scene> scene, std::vector<Handle<Node>> overlaidBefore,
                                                    std::function<void(Scene&)> setUp) {
    const Handle<Renderer> renderer = _scenes->ProjectContainer().TryResolve<Renderer>();
    // The story's first commands run after the frame it is set up in, and show in the next. A scene without a set-up
    // opens its screens as it starts, in this frame, and is first drawn in the next.
    const Task<> rehearsal = Rehearse(renderer, NodesOf(*scene), setUp ? 3 : 2, /*waitsAFrame=*/!setUp);
    std::exception_ptr failure;
    if (setUp) {
        // What fails as the scene starts fails its set-up: the scene gives up as if it could not load.
        const auto startFailure = std::make_shared<std::exception_ptr>();
        scene->OnFailedStart([startFailure](const std::exception_ptr& failed) {
            // The first failure becomes the result of the set-up, and later ones are only logged.
            if (*startFailure) {
                Log::Exception(failed);
            } else {
                *startFailure = failed;
            }
        });
        // Starting the scene and setting it up would take too long for one frame.
        co_await NextFrame();
        // The scene may have been unloaded during that frame. There is then nothing to set up and
        // no failure to report.
        if (!scene) {
            co_return nullptr;
        }
        // After a failed start the set-up is not run at all, so the scene is never handed its
        // story or battle.
        failure = *startFailure ? *startFailure : SetUp(*scene, setUp);
    }
    std::vector<Handle<Node>> overlaid;
    // Picks out what has appeared since the scene began to load: with A and B before and A, B and
    // C now, only C is rehearsed.
    for (const Handle<Node>& node : OverlaidNodes()) {
        if (std::ranges::find(overlaidBefore, node) == overlaidBefore.end()) {
            overlaid.push_back(node);
        }
    }
    // These nodes lie on layers that NodesOf leaves out, and may not have existed when the first
    // rehearsal was created, so they get one of their own.
    co_await Rehearse(renderer, std::move(overlaid));
    co_await rehearsal;
    co_return failure;
}

std::vector<Handle<Node>> SceneLoader::NodesOf(const Scene& scene) const {
    // The views were all closed, and the bars hidden, as the change began: those there now are the new scene's.
    std::vector<Handle<Node>> nodes(scene.Roots().begin(), scene.Roots().end());
    nodes.push_back(UILayer("ViewsLayer"));
    if (_barsViewModel) {
        nodes.emplace_back(&_barsViewModel->GetNode());
    }
    return nodes;
}

// Needed for a change only, as the old scene is about to go. Under a push it stays loaded. Before
// the interface is loaded there is no loader to clear.
void SceneLoader::StopLendingTheOldScenesInstantiator() {
    const Handle<Scene> ui = _scenes->FindScene(_uiScene.SceneName);
    if (const auto loader = ui ? ui->GetContainer().TryResolve<IAssetsLoaderService>() : nullptr) {
        loader->SetupInstantiator(nullptr);
    }
}

// Null while the interface scene is not loaded, or if its container has no node of that name.
Handle<Node> SceneLoader::UILayer(std::string_view name) const {
    const Handle<Scene> ui = _scenes->FindScene(_uiScene.SceneName);
    return ui ? ui->GetContainer().TryResolve<Node>(name) : nullptr;
}

std::vector<Handle<Node>> SceneLoader::OverlaidNodes() const {
    std::vector<Handle<Node>> nodes;
    for (const std::string_view name : {"EnvironmentsLayer", "PopupsLayer"}) {
        if (const Handle<Node> layer = UILayer(name)) {
            nodes.insert(nodes.end(), layer->Children().begin(), layer->Children().end());
        }
    }
    return nodes;
}

void SceneLoader::TryPopViews() {
    if (_navigationService) {
        _navigationService->PopAllViews();
        // Each view wakes before it goes, and would leave its bars over the next scene.
        HideBars();
    }
}

void SceneLoader::EnableUIObjects() {
    // Before the interface has loaded there is no controller, and the call does nothing.
    if (_uiSceneController) {
        _uiSceneController->EnableCamera();
    }
}

void SceneLoader::DisableUIObjects() {
    if (_uiSceneController) {
        _uiSceneController->DisableCamera();
    }
    HideBars();
}

/// Before the interface has loaded there are none.
void SceneLoader::HideBars() {
    if (_barsViewModel) {
        _barsViewModel->HideBars();
    }
}

const SceneReference& SceneLoader::TopScene() const {
    if (_transientScene.empty()) {
        throw InvalidOperationError("There is no current scene");
    }
    return _transientScene.back();
}

SceneReference SceneLoader::TakeTopScene() {
    // A copy, since pop_back destroys the element that TopScene refers to.
    SceneReference top = TopScene();
    _transientScene.pop_back();
    return top;
}

void SceneLoader::SetSceneActive(const SceneReference& scene, bool active) {
    _scenes->FindScene(scene.SceneName)->SetRootsActive(active);
}

void SceneLoader::ReleaseUnusedAssets() {
    _scenes->ProjectContainer().Resolve<AssetLibrary>()->ReleaseUnused();
}

} // namespace Duskmere
