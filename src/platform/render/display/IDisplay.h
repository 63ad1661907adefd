#pragma once

#include "platform/core/Rect.h"
#include "platform/render/display/DisplayEvents.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct Bitmap;
struct Drawing;

struct DisplayMetrics {
    /// In pixels.
    glm::ivec2 Size{1080, 1920};
    float Dpi = 160;
    /// What notches and system bars take from each side, in pixels.
    Insets Obscured;
    /// True where nothing really covers `Obscured`, as on a desktop that stands in for a phone; the frames then show it
    /// black, as the phone would.
    bool IsObscuredSimulated = false;
};

/// What the graphics hardware offers.
struct GraphicsFacts {
    /// Ten times the OpenGL version; 0 where frames are painted in software.
    int ShaderLevel = 0;
    int MemoryMegabytes = 0;
};

/// Where frames go and input comes from: the window, or its stand-in.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual const DisplayMetrics& Metrics() const = 0;
    virtual GraphicsFacts Graphics() const = 0;
    /// What has happened since the last call, in order.
    virtual std::vector<DisplayEvent> PollEvents() = 0;
    /// Sleeps until there is an event to poll, or for that long.
    virtual void WaitForEvents(std::chrono::milliseconds longest) = 0;
    /// Raises the system's keyboard, where it has one, while a field has the focus.
    virtual void SetTyping(bool isTyping) = 0;

    /// Whether anybody could see a frame now.
    virtual bool IsWatched() const = 0;
    /// Whether the last frame was lost and must be presented again although nothing in it changed.
    virtual bool NeedsRepaint() const = 0;
    /// May wait for the monitor's next refresh.
    virtual void Present(const Drawing& drawing) = 0;
    /// The pixels that presenting would show.
    virtual Bitmap Capture(const Drawing& drawing) = 0;
    /// Whether the display keeps a copy of the bitmap's pixels as they are now, so that it can show it without them.
    virtual bool HoldsCopyOf(const std::shared_ptr<const Bitmap>& bitmap) const = 0;

    /// Tells the player why the game has to close, in a box of the system's own that needs nothing of the game's, and
    /// returns once they have closed it. A display that nobody watches only keeps the words.
    virtual void ShowFailure(const std::string& title, const std::string& message) = 0;
};

} // namespace Platform
