/*
 * Hands the frame and time waits to the current main loop, and builds `WaitUntil` from repeated
 * waits for a frame.
 */
#include "platform/tasks/Waits.h"

#include "platform/tasks/MainLoop.h"

namespace Platform {

Task<> NextFrame() {
    return MainLoop::Current().WaitForNextFrame();
}

Task<> EndOfFrame() {
    return MainLoop::Current().WaitForEndOfFrame();
}

Task<> Delay(std::chrono::duration<double> duration) {
    return MainLoop::Current().WaitForGameTime(duration.count());
}

Task<> DelaySeconds(float seconds) {
    return MainLoop::Current().WaitForGameTime(seconds);
}

Task<> RealTimeDelay(std::chrono::duration<double> duration) {
    return MainLoop::Current().WaitForRealTime(std::chrono::duration_cast<Duration>(duration));
}

Task<> WaitUntil(std::function<bool()> condition) {
    // The condition is checked before the first wait, so one that already holds costs no frame.
    while (!condition()) {
        co_await NextFrame();
    }
}

} // namespace Platform
