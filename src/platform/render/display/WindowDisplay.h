#pragma once

#include "platform/core/Object.h"
#include "platform/render/display/IDisplay.h"

#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace Platform {

class GlPainter;

/// The game's window: portrait, resizable and sharp on dense screens. Without OpenGL it paints in software.
class WindowDisplay final : public Object, public IDisplay {
public:
    /// With no size, as tall as the desktop comfortably allows. A desktop has no notch, but it can pretend to have one
    /// that takes `cutout` pixels from the sides. Throws `IoError`, with words for the player, when there is no display
    /// to open it on.
    explicit WindowDisplay(const std::string& title, std::optional<glm::ivec2> size = {}, const Insets& cutout = {});
    ~WindowDisplay() override;

    bool IsAccelerated() const { return _painter != nullptr; }

    const DisplayMetrics& Metrics() const override { return _metrics; }
    GraphicsFacts Graphics() const override;
    std::vector<DisplayEvent> PollEvents() override;
    void WaitForEvents(std::chrono::milliseconds longest) override;
    void SetTyping(bool isTyping) override;
    bool IsWatched() const override { return !_isPaused; }
    bool NeedsRepaint() const override { return _needsRepaint; }
    void Present(const Drawing& drawing) override;
    Bitmap Capture(const Drawing& drawing) override;
    bool HoldsCopyOf(const std::shared_ptr<const Bitmap>& bitmap) const override;
    /// The window shows no new frame while the box is open.
    void ShowFailure(const std::string& title, const std::string& message) override;

private:
    struct Video {
        Video();
        ~Video();
    };

    bool Open(const std::string& title, glm::ivec2 size, std::uint32_t flags);
    bool StartOpenGl();
    void Measure();
    Vector2 ToPixels(int x, int y) const;
    std::optional<DisplayEvent> Translate(const SDL_Event& event);
    std::optional<DisplayEvent> TranslateMouse(const SDL_Event& event);
    std::optional<DisplayEvent> TranslateWindow(const SDL_Event& event);
    std::optional<DisplayEvent> SetPaused(bool isPaused);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GlPainter> _painter;
    DisplayMetrics _metrics;
    float _pixelsPerPoint = 1;
    Vector2 _mouse{};
    bool _isMouseDown = false;
    bool _isPaused = false;
    bool _needsRepaint = true;
    bool _isFirstFrame = true;
};

} // namespace Platform
