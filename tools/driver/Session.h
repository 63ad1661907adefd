#pragma once

#include "app/host/Game.h"
#include "platform/container/Container.h"
#include "platform/core/Clock.h"

namespace Platform {
class WindowlessDisplay;
}

namespace Duskmere::Driving {

struct SessionOptions {
    HostOptions Host;
    std::uint32_t Seed = 1;
    /// Keeps to the pace of the real clock, and lets game time pass during requests.
    bool IsRealTime = false;
    /// What the wall clock shows at the start; by default, the real time.
    std::optional<Platform::UtcTime> StartTime;
    /// See `Surroundings::Adjust`.
    std::function<void(Platform::Engine&)> Adjust;
};

/// The real game without a window, on a clock that moves a sixtieth of a second with each frame.
class Session {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Session(const SessionOptions& options);

    Game& GetGame() { return _game; }
    Platform::ManualClock& Clock() const { return *_clock; }
    Platform::WindowlessDisplay& Display() const { return *_display; }

    /// A service of the root context.
    template <class Service>
    Service& Get() {
        return *_game.GetEngine().Services().Resolve<Service>();
    }

    /// Throws once the game has closed.
    void RunFrames(std::int64_t count = 1);

    /// How long each frame so far took, in milliseconds of real time.
    const std::vector<double>& FrameTimes() const { return _frameTimes; }

private:
    using RealClock = std::chrono::steady_clock;

    void RunFrame();
    void KeepPace();
    void AwaitBackgroundWork(int sleepersBefore);

    bool _isRealTime;
    std::shared_ptr<Platform::ManualClock> _clock;
    std::shared_ptr<Platform::WindowlessDisplay> _display;
    Game _game;
    std::vector<double> _frameTimes;
    RealClock::time_point _nextFrameDue = RealClock::now();
};

} // namespace Duskmere::Driving
