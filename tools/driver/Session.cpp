/*
 * Drives the game one frame at a time on a manual clock, while the real clock measures what each
 * step costs. A frame moves the manual clock, steps the game, records the cost, and then either
 * sleeps to keep the real pace or waits for the other threads to catch up. Reports reads the
 * recorded lists, whose indices all refer to the frame times.
 */
#include "driver/Session.h"

#include "driver/DriverWindow.h"
#include "driver/Reports.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/core/Random.h"
#include "platform/net/IHttpClient.h"
#include "platform/render/Renderer.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "platform/tasks/MainLoop.h"

namespace Duskmere::Driving {

using namespace Platform;
using namespace std::chrono_literals;

namespace {

// The division drops a fraction of a nanosecond, and the added one makes up for it: 60 frames of
// 16,666,667 ns come to just over a second, where 16,666,666 ns would fall 40 ns short.
constexpr Duration FrameLength = Duration(1s) / Session::FramesPerSecond + 1ns;

// A worker may be waiting for the main thread, or may have ended, so neither wait can be for ever.
constexpr auto LongestWaitForPool = 2s;
constexpr auto LongestWaitForWokenWorkers = 30ms;

UtcTime RealTimeNow() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

DisplayMetrics MetricsFor(const HostOptions& options) {
    DisplayMetrics metrics;
    metrics.Size = options.Size.value_or(metrics.Size);
    metrics.Obscured = options.Cutout;
    metrics.IsObscuredSimulated = options.Cutout != Insets{};
    return metrics;
}

// The window is given the same windowless display that the session keeps, so Display() takes the
// posted events in either mode.
std::shared_ptr<IDisplay> ShownDisplay(const SessionOptions& options, std::shared_ptr<WindowlessDisplay> input) {
    if (options.IsInWindow) {
        return std::make_shared<DriverWindow>(std::move(input), options.Host.Size, options.Host.Cutout);
    }
    return input;
}

} // namespace

// The game is handed the clock and the display, so both have to be built before it; the order of
// the fields ensures that.
Session::Session(const SessionOptions& options)
    : _isRealTime(options.IsRealTime), _clock(std::make_shared<ManualClock>(options.StartTime.value_or(RealTimeNow()))),
      _display(std::make_shared<WindowlessDisplay>(MetricsFor(options.Host))),
      _shownDisplay(ShownDisplay(options, _display)),
      _game(options.Host, {.Clock = _clock,
                           .Random = std::make_shared<SeededRandom>(options.Seed),
                           .Display = _shownDisplay,
                           .Audio = std::make_shared<SilentAudioOutput>(),
                           .Adjust = options.Adjust}) {}

void Session::RunFrames(std::int64_t count) {
    for (std::int64_t frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void Session::RunFrame() {
    if (_game.HasQuit()) {
        throw InvalidOperationError("The game has closed");
    }
    // Has to be counted before the clock moves, since moving it may wake sleepers, and the drop in
    // their number is what AwaitBackgroundWork looks for.
    const int sleepersBefore = _clock->SleeperCount();
    _clock->Advance(FrameLength);

    const auto start = RealClock::now();
    _game.Step(1.0F / FramesPerSecond);
    if (!_game.IsPaused()) {
        Record(std::chrono::duration<double, std::milli>(RealClock::now() - start).count());
    }
    _isRealTime ? KeepPace() : AwaitBackgroundWork(sleepersBefore);
}

void Session::Record(double milliseconds) {
    if (milliseconds > SlowFrameMilliseconds) {
        // The size before the push below is this frame's own index, counted from zero. Paused
        // frames are not recorded and so have no index.
        _slowFrames.push_back(
            {.Index = _frameTimes.size(), .Milliseconds = milliseconds, .Screen = ShownScreen(*this)});
    }
    if (const int held = Get<Renderer>().EndedHold(); held > 0) {
        _holds.push_back({.Index = _frameTimes.size(), .Frames = held, .Screen = ShownScreen(*this)});
    }
    _frameTimes.push_back(milliseconds);
}

void Session::KeepPace() {
    // A late frame moves the schedule instead of being made up for: if the next was due at 100 ms
    // and it is already 150, it becomes due at 150, and no burst of short frames follows.
    _nextFrameDue = std::max(_nextFrameDue + FrameLength, RealClock::now());
    std::this_thread::sleep_until(_nextFrameDue);
}

/// Frames come far faster than real time, so the other threads would otherwise seem to take minutes.
void Session::AwaitBackgroundWork(int sleepersBefore) {
    const IHttpClient& network = Get<IHttpClient>();
    const MainLoop& loop = _game.GetEngine().Loop();
    auto lastTraffic = RealClock::now();
    while (true) {
        const auto quietFor = RealClock::now() - lastTraffic;
        const bool awaitsPool = !loop.IsPoolIdle() && quietFor < LongestWaitForPool;
        // Fewer sleepers than before the clock moved means that a woken worker has not gone back
        // to sleep yet.
        const bool awaitsWorkers = _clock->SleeperCount() < sleepersBefore && quietFor < LongestWaitForWokenWorkers;
        if (network.IsBusy()) {
            // Traffic restarts both limits, so the pool and the workers get their full time after
            // the last request to deal with its answer. The wait for the network itself has no
            // limit here.
            lastTraffic = RealClock::now();
        } else if (!awaitsPool && !awaitsWorkers) {
            return;
        }
        std::this_thread::sleep_for(100us);
    }
}

} // namespace Duskmere::Driving
