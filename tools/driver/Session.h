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
    /// Paints every frame in a real window, as the game does, so that its costs can be measured.
    bool IsInWindow = false;
    /// What the wall clock shows at the start; by default, the real time.
    std::optional<Platform::UtcTime> StartTime;
    /// See `Surroundings::Adjust`.
    std::function<void(Platform::Engine&)> Adjust;
};

/// A frame that took longer than a screen may hold one, and what was on show once it ended.
struct SlowFrame {
    std::size_t Index = 0;
    double Milliseconds = 0;
    std::string Screen;
};

/// A run of frames for which the last frame stayed up while the next waited for pictures or glyphs, and what was on
/// show once it ended.
struct Hold {
    std::size_t Index = 0;
    int Frames = 0;
    std::string Screen;
};

/// The real game without a window, on a clock that moves a sixtieth of a second with each frame.
class Session {
public:
    static constexpr int FramesPerSecond = 60;
    /// Two frames at 60 Hz: the longest that opening a screen may hold one.
    static constexpr double SlowFrameMilliseconds = 33;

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
    /// Each frame that took longer than `SlowFrameMilliseconds`, in order.
    const std::vector<SlowFrame>& SlowFrames() const { return _slowFrames; }
    /// Each hold so far, in order; only frames that are shown, as in a window, are held.
    const std::vector<Hold>& Holds() const { return _holds; }

private:
    using RealClock = std::chrono::steady_clock;

    void RunFrame();
    void Record(double milliseconds);
    void KeepPace();
    void AwaitBackgroundWork(int sleepersBefore);

    bool _isRealTime;
    std::shared_ptr<Platform::ManualClock> _clock;
    std::shared_ptr<Platform::WindowlessDisplay> _display;
    std::shared_ptr<Platform::IDisplay> _shownDisplay;
    Game _game;
    std::vector<double> _frameTimes;
    std::vector<SlowFrame> _slowFrames;
    std::vector<Hold> _holds;
    RealClock::time_point _nextFrameDue = RealClock::now();
};

} // namespace Duskmere::Driving
