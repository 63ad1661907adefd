#pragma once

#include "platform/render/display/WindowDisplay.h"
#include "platform/render/display/WindowlessDisplay.h"

namespace Duskmere::Driving {

/// The real window, for measuring what the game costs in it: frames are painted there, while the input is what the
/// driver posts to its stand-in, and nothing that happens to the window reaches the game.
class DriverWindow final : public Platform::Object, public Platform::IDisplay {
public:
    /// Gives the stand-in the window's metrics, so that what the driver presses is where it is shown.
    DriverWindow(std::shared_ptr<Platform::WindowlessDisplay> input, std::optional<glm::ivec2> size,
                 const Platform::Insets& cutout);

    const Platform::DisplayMetrics& Metrics() const override;
    Platform::GraphicsFacts Graphics() const override;
    std::vector<Platform::DisplayEvent> PollEvents() override;
    void WaitForEvents(std::chrono::milliseconds longest) override;
    void SetTyping(bool isTyping) override;
    bool IsWatched() const override { return true; }
    bool NeedsRepaint() const override;
    void Present(const Platform::Drawing& drawing) override;
    Platform::Bitmap Capture(const Platform::Drawing& drawing) override;
    bool HoldsCopyOf(const std::shared_ptr<const Platform::Bitmap>& bitmap) const override;
    /// Kept by the stand-in, since a box would hold up the script.
    void ShowFailure(const std::string& title, const std::string& message) override;

private:
    std::shared_ptr<Platform::WindowlessDisplay> _input;
    Platform::WindowDisplay _window;
};

} // namespace Duskmere::Driving
