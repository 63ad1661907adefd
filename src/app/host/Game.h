#pragma once

#include "app/host/HostOptions.h"
#include "platform/Engine.h"
#include "platform/device/ProfileLock.h"
#include "platform/render/display/DisplayEvents.h"

#include <exception>
#include <functional>

namespace Platform {
class IAudioOutput;
class IDisplay;
} // namespace Platform

namespace Duskmere {

/// What differs between the game in its window and the game under test.
struct Surroundings {
    std::shared_ptr<Platform::IClock> Clock;
    std::shared_ptr<Platform::IRandom> Random;
    std::shared_ptr<Platform::IDisplay> Display;
    std::shared_ptr<Platform::IAudioOutput> Audio;
    /// May add types, and bindings that take the place of the host's, before the root context is built.
    std::function<void(Platform::Engine&)> Adjust;
};

/// The whole game, put together and run a frame at a time. Letting it go without `Quit` is as if it were killed.
class Game {
public:
    /// Throws `ProfileInUseError`, having touched nothing, while another game plays on the same profile.
    Game(const HostOptions& options, Surroundings surroundings);

    Platform::Engine& GetEngine() { return _engine; }

    /// Opens the project-wide context and the first scene.
    void Start();

    /// Takes what has happened at the display and then, unless that left the game paused or closed, runs a frame.
    void Step(float seconds);

    /// Tells the game that it is closing, which is when it saves for the last time.
    void Quit();

    /// Quits once the frame is over; with a failure, the step then throws it to the host.
    void CloseAfterFrame(std::exception_ptr failure);

    bool IsPaused() const { return _isPaused; }
    bool HasQuit() const { return _hasQuit; }

private:
    void Receive(Platform::DisplayEvent event);
    void SetPaused(bool isPaused);

    std::string _firstScene;
    Surroundings _surroundings;
    /// Held until the engine, and the last save with it, is gone.
    Platform::ProfileLock _profileLock;
    Platform::Engine _engine;
    bool _isPaused = false;
    bool _hasQuit = false;
    bool _closesAfterFrame = false;
    std::exception_ptr _failure;
};

} // namespace Duskmere
