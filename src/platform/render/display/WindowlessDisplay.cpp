/*
 * Keeps posted events, the last presented drawing and failure messages in memory instead of using
 * a window, and paints pixels in software just for a capture.
 */
#include "platform/render/display/WindowlessDisplay.h"

#include "platform/render/painting/SoftwarePainter.h"

#include <thread>

namespace Platform {

std::vector<DisplayEvent> WindowlessDisplay::PollEvents() {
    // The exchange leaves the queue empty, so an event is handed out once.
    return std::exchange(_events, {});
}

void WindowlessDisplay::WaitForEvents(std::chrono::milliseconds longest) {
    if (_events.empty()) {
        std::this_thread::sleep_for(longest);
    }
}

void WindowlessDisplay::Present(const Drawing& drawing) {
    ++_presentedFrames;
    _presented = drawing;
}

Bitmap WindowlessDisplay::Capture(const Drawing& drawing) {
    return PaintInSoftware(drawing);
}

void WindowlessDisplay::ShowFailure(const std::string& title, const std::string& message) {
    _shownFailures.push_back(title + "\n\n" + message);
}

} // namespace Platform
