/*
 * Puts the game together on a real window, speakers and the system clock, then steps it until it
 * has quit. Each pass steps the game first and waits afterwards: for window events while it is
 * paused, otherwise for the rest of the frame.
 */
#include "app/host/WindowedPlay.h"

#include "app/host/EndingFailure.h"
#include "app/host/Game.h"
#include "platform/audio/SpeakerOutput.h"
#include "platform/container/Container.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/display/WindowDisplay.h"

namespace Duskmere {

using namespace Platform;
using namespace std::chrono_literals;

namespace {

/// After a stall, animations go on from where they were instead of leaping.
constexpr Duration LongestFrame = 100ms;
// One frame at 60 Hz, waited out in full when nothing was presented that could set the pace.
constexpr Duration IdleFrame = 16667us;
/// A little under a refresh at 60 Hz, so that the monitor sets the pace where presenting waits for it.
constexpr Duration DrawnFrame = 15ms;
constexpr auto LongestPausedSleep = 500ms;

void PlayUntilClosed(Game& game, const IClock& clock, WindowDisplay& window) {
    const auto renderer = game.GetEngine().Services().Resolve<Renderer>();
    Duration frameStart = clock.Elapsed();
    while (!game.HasQuit()) {
        // Time runs from start to start, sleep included. A stall of 2 s gives 2 s here, and the
        // step gets 0.1.
        const Duration previousStart = std::exchange(frameStart, clock.Elapsed());
        game.Step(std::chrono::duration<float>(std::min(frameStart - previousStart, LongestFrame)).count());
        if (game.IsPaused()) {
            window.WaitForEvents(LongestPausedSleep);
            // Set back by one idle frame, so that the next step advances by about 17 ms and not by
            // the length of the wait.
            frameStart = clock.Elapsed() - IdleFrame;
        } else {
            // The step's own time is taken off: after 6 ms of work that presented, 9 ms are left.
            // A negative rest returns at once.
            std::this_thread::sleep_for(frameStart + (renderer->DidPresent() ? DrawnFrame : IdleFrame) -
                                        clock.Elapsed());
        }
    }
}

} // namespace

void PlayInWindow(const HostOptions& options) {
    const auto clock = std::make_shared<SystemClock>();
    const auto window = std::make_shared<WindowDisplay>("Duskmere", options.Size, options.Cutout);
    // The game is local to this call and so is destroyed before the window, which is held outside
    // it.
    TellWhatEndsTheGame(*window, [&] {
        Game game(options, {.Clock = clock,
                            .Random = std::make_shared<SeededRandom>(std::random_device()()),
                            .Display = window,
                            .Audio = std::make_shared<SpeakerOutput>()});
        game.Start();
        PlayUntilClosed(game, *clock, *window);
    });
}

} // namespace Duskmere
