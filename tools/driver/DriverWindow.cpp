#include "driver/DriverWindow.h"

#include "platform/render/drawing/Bitmap.h"

namespace Duskmere::Driving {

using namespace Platform;

DriverWindow::DriverWindow(std::shared_ptr<WindowlessDisplay> input, std::optional<glm::ivec2> size,
                           const Insets& cutout)
    : _input(std::move(input)), _window("Duskmere", size, cutout) {
    // Uses the member, since the parameter has been moved from. The metrics are handed over once,
    // here, and not again when the window's change.
    _input->SetMetrics(_window.Metrics());
}

const DisplayMetrics& DriverWindow::Metrics() const {
    return _window.Metrics();
}

GraphicsFacts DriverWindow::Graphics() const {
    return _window.Graphics();
}

std::vector<DisplayEvent> DriverWindow::PollEvents() {
    // The window's own events still have to be taken, or it would never learn that it must be painted again.
    _window.PollEvents();
    return _input->PollEvents();
}

void DriverWindow::WaitForEvents(std::chrono::milliseconds longest) {
    _input->WaitForEvents(longest);
}

void DriverWindow::SetTyping(bool isTyping) {
    _input->SetTyping(isTyping);
}

bool DriverWindow::NeedsRepaint() const {
    return _window.NeedsRepaint();
}

void DriverWindow::Present(const Drawing& drawing) {
    _window.Present(drawing);
}

Bitmap DriverWindow::Capture(const Drawing& drawing) {
    return _window.Capture(drawing);
}

bool DriverWindow::HoldsCopyOf(const std::shared_ptr<const Bitmap>& bitmap) const {
    // Asks the window, because it is the one that paints the bitmaps.
    return _window.HoldsCopyOf(bitmap);
}

void DriverWindow::ShowFailure(const std::string& title, const std::string& message) {
    _input->ShowFailure(title, message);
}

} // namespace Duskmere::Driving
