/*
 * Puts the game together from its options and surroundings, then drives it one step at a time. The
 * constructor registers types and services before it builds the container, and Start opens the
 * project context and the first scene. Step passes display events through Receive, runs a frame
 * unless the game is paused or has quit, and then carries out a close that was asked for
 * meanwhile.
 */
#include "app/host/Game.h"

#include "app/GameTypes.h"
#include "app/host/BackendConnection.h"
#include "app/host/GameClosing.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/container/Container.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/InputSystem.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/narrative/NarrativeTypes.h"
#include "platform/render/Renderer.h"
#include "platform/render/Rendering.h"
#include "platform/render/display/IDisplay.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"
#include "platform/widgets/Widgets.h"

namespace Duskmere {

namespace {

constexpr char AppIdentifier[] = "com.duskmere.game";
constexpr char ProjectContextPath[] = "ProjectContext";

void InstallPresentation(Engine& engine, const Surroundings& surroundings) {
    InstallRendering(engine, surroundings.Display);
    RegisterWidgetTypes(engine.Types());
    InstallWidgets(engine.Services());
    RegisterAnimationTypes(engine.Types(), engine.Assets());
    engine.Services().Bind<Tweener>();
    RegisterAudioTypes(engine.Types(), engine.Assets());
    engine.Services().BindInstance(surroundings.Audio);
    RegisterNarrativeTypes(engine.Types());
    engine.Services().Bind<NarrativeManager>();
}

void InstallDeviceAndNetwork(Container& services, const HostOptions& options) {
    // A profile folder chosen by the player turns the keyring off; only the default profile uses
    // it.
    BindDeviceServices(services, {.AppIdentifier = AppIdentifier,
                                  .AppVersion = AppVersion(),
                                  .ProfileFolder = options.DataFolder(),
                                  .UseKeyring = !options.Profile});
    // An absent address becomes an empty one, which makes ConnectToBackend start the local
    // backend.
    ConnectToBackend(services, {.Address = options.Backend.value_or(""),
                                .CaFile = options.CaFile,
                                .ProfileFolder = options.DataFolder(),
                                .ContentFolder = options.Content});
}

} // namespace

// The profile lock is constructed before the body runs, so it comes before a local backend starts
// in the same folder. The engine reads the member _surroundings, because the parameter has been
// moved from.
Game::Game(const HostOptions& options, Surroundings surroundings)
    : _firstScene(options.FirstScene), _surroundings(std::move(surroundings)), _profileLock(options.DataFolder()),
      _engine(_surroundings.Clock, _surroundings.Random, options.AssetFolders) {
    InstallPresentation(_engine, _surroundings);
    InstallDeviceAndNetwork(_engine.Services(), options);
    RegisterGameTypes(_engine.Types());
    if (_surroundings.Adjust) {
        // Runs after the standard registrations and before Build, so it can still change what the
        // container will hold.
        _surroundings.Adjust(_engine);
    }
    _engine.Services().BindInstance(std::make_shared<GameClosing>(*this)).As<GameClosing, IGameEnding>();
    _engine.Services().Build();
    _engine.Services().Resolve<Renderer>()->KeepRastersIn(options.DataFolder() / "rasters");
}

void Game::Start() {
    _engine.Scenes().OpenProjectContext(ProjectContextPath);
    _engine.Scenes().LoadScene(_firstScene, LoadSceneMode::Single);
}

void Game::Step(float seconds) {
    // Events are polled even while paused, or the event that ends the pause would never be seen.
    for (DisplayEvent& event : _surroundings.Display->PollEvents()) {
        Receive(std::move(event));
    }
    // A quit among the events above already stops this step's frame.
    if (!_isPaused && !_hasQuit) {
        _engine.Loop().RunFrame(seconds);
    }
    // The flag is cleared as it is read. A close asked for during the frame lets that frame
    // finish, tells the scenes to quit, and only then throws the stored failure.
    if (std::exchange(_closesAfterFrame, false)) {
        Quit();
        if (_failure) {
            std::rethrow_exception(std::exchange(_failure, nullptr));
        }
    }
}

void Game::Quit() {
    // A quit event and a requested close may both come here; the scenes are told once.
    if (!std::exchange(_hasQuit, true)) {
        _engine.Scenes().NotifyQuit();
    }
}

void Game::CloseAfterFrame(std::exception_ptr failure) {
    _closesAfterFrame = true;
    // A later call without a failure keeps the one already stored.
    if (failure) {
        _failure = std::move(failure);
    }
}

void Game::Receive(DisplayEvent event) {
    if (std::holds_alternative<QuitEvent>(event)) {
        Quit();
    } else if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        SetPaused(pause->IsPaused);
    } else if (_isPaused) {
        // While paused, other events are dropped, but quit and pause events still reach the input
        // system.
        return;
    }
    _engine.Services().Resolve<InputSystem>()->Post(std::move(event));
}

void Game::SetPaused(bool isPaused) {
    // A repeated pause event finds the state unchanged, so audio and scenes hear only of real
    // changes.
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        _surroundings.Audio->SetPaused(isPaused);
        _engine.Scenes().NotifyPause(isPaused);
    }
}

} // namespace Duskmere
