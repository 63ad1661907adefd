#pragma once

#include "platform/core/Object.h"
#include "platform/render/display/IDisplay.h"
#include "platform/render/drawing/Drawing.h"

namespace Platform {

/// The display of tests and the driver. Its input is whatever is posted, and it paints only for a screenshot.
class WindowlessDisplay final : public Object, public IDisplay {
public:
    explicit WindowlessDisplay(const DisplayMetrics& metrics = {}) : _metrics(metrics) {}

    void Post(DisplayEvent event) { _events.push_back(std::move(event)); }
    void SetMetrics(const DisplayMetrics& metrics) { _metrics = metrics; }
    /// Makes the renderer record frames as it would for a window, so that they can be counted and timed.
    void SetWatched(bool isWatched) { _isWatched = isWatched; }
    int PresentedFrames() const { return _presentedFrames; }
    /// The last drawing presented.
    const Drawing& Presented() const { return _presented; }
    bool IsTyping() const { return _isTyping; }
    /// Each failure shown, as its title, a blank line and its message.
    const std::vector<std::string>& ShownFailures() const { return _shownFailures; }

    const DisplayMetrics& Metrics() const override { return _metrics; }
    /// The best, since it has no frames to keep up with.
    GraphicsFacts Graphics() const override { return {.ShaderLevel = 46, .MemoryMegabytes = 4096}; }
    std::vector<DisplayEvent> PollEvents() override;
    void WaitForEvents(std::chrono::milliseconds longest) override;
    void SetTyping(bool isTyping) override { _isTyping = isTyping; }
    bool IsWatched() const override { return _isWatched; }
    bool NeedsRepaint() const override { return false; }
    void Present(const Drawing& drawing) override;
    Bitmap Capture(const Drawing& drawing) override;
    /// It paints from the bitmaps themselves.
    bool HoldsCopyOf(const std::shared_ptr<const Bitmap>&) const override { return false; }
    void ShowFailure(const std::string& title, const std::string& message) override;

private:
    DisplayMetrics _metrics;
    std::vector<DisplayEvent> _events;
    bool _isWatched = false;
    bool _isTyping = false;
    int _presentedFrames = 0;
    Drawing _presented;
    std::vector<std::string> _shownFailures;
};

} // namespace Platform
