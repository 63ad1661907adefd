#pragma once

#include "platform/tasks/Task.h"

#include <chrono>

namespace Platform {

// The main loop finishes these waits. Any thread may begin one.

/// Ends early in the next frame.
Task<> NextFrame();

/// Ends after the frame is drawn; first come, first served.
Task<> EndOfFrame();

/// Game time, which follows the time scale and stands still while the app is paused.
Task<> Delay(std::chrono::duration<double> duration);
Task<> DelaySeconds(float seconds);

/// The clock's own time.
Task<> RealTimeDelay(std::chrono::duration<double> duration);

/// Asks now, and then once a frame.
Task<> WaitUntil(std::function<bool()> condition);

} // namespace Platform
