/*
 * Opens the game's window through SDL, turns SDL's events into display events and puts frames on
 * the window. Frames go through an OpenGL painter, or are painted in software where that cannot be
 * had; whether `_painter` is set decides the path when presenting, capturing and describing the
 * hardware. `Measure` keeps the size and scale by which positions are translated, and runs at the
 * start and again on window events. Measuring or a change of pause asks for a repaint, and
 * presenting clears that request.
 */
#include "platform/render/display/WindowDisplay.h"

#include "platform/core/Errors.h"
#include "platform/render/drawing/Surface.h"
#include "platform/render/painting/GlFunctions.h"
#include "platform/render/painting/GlPainter.h"
#include "platform/render/painting/SoftwarePainter.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Platform {
namespace {

constexpr glm::ivec2 SmallestSize{270, 480};
constexpr float UsualDpi = 96;

/// The drivers that SDL falls back on, which would run the game where nobody can see it.
bool IsInvisibleDriver(std::string_view name) {
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

glm::ivec2 ComfortableSize() {
    // Should the query fail, these bounds stand in for the desktop's.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Nine tenths of the height, rounded down to a multiple of 16 so that the width comes out
    // whole: 1080 gives 960, and a width of 540.
    const int height = std::max(desktop.h * 9 / 10 / 16 * 16, SmallestSize.y);
    return {height * 9 / 16, height};
}

std::optional<Key> KeyFor(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // A plain v is left to the text input event, which carries it as a typed character.
    case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

/// The system's box on some desktops breaks no line itself, and the longest line sets its width.
constexpr std::size_t LongestBoxLine = 72;

/// Breaks each paragraph of `text` at the spaces, so that no line is longer than `LongestBoxLine` but for a word that
/// is alone longer, such as a path.
std::string WrapForBox(const std::string& text) {
    std::string wrapped;
    std::size_t lineLength = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t wordEnd = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word(text.data() + at, wordEnd - at);
        // Lengths are counted in bytes. On a line of 70, a word of one byte still fits, since 70 +
        // 1 + 1 is 72, while a word of two starts a new line. The first word of a line is taken
        // whatever its length.
        if (lineLength > 0 && lineLength + 1 + word.size() > LongestBoxLine) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
        // The text's own line breaks are kept, empty lines included, and the count starts again
        // after each.
        if (wordEnd < text.size() && text[wordEnd] == '\n') {
            wrapped += '\n';
            lineLength = 0;
        }
        // Steps over the space or line break that ended the word; after the last word it passes
        // the end and stops the loop.
        at = wordEnd + 1;
    }
    return wrapped;
}

} // namespace

WindowDisplay::Video::Video() {
    // Mouse and touch are both reported as fingers, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With this, the click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (isStarted && !IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        return;
    }
    // A constructor that throws gets no destructor call, so what was started must be stopped here.
    if (isStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw IoError("There is no display to open a window on. Start the game from a graphical desktop.");
}

WindowDisplay::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowDisplay::WindowDisplay(const std::string& title, std::optional<glm::ivec2> size, const Insets& cutout)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    _metrics.Obscured = cutout;
    _metrics.IsObscuredSimulated = cutout != Insets{};
    const glm::ivec2 wanted = size.value_or(ComfortableSize());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before `Open`.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // If either the window or OpenGL fails, a second window without the OpenGL flag replaces the
    // first. `_painter` is then empty, which sends later frames through software.
    const bool isAccelerated = Open(title, wanted, SDL_WINDOW_OPENGL) && StartOpenGl();
    if (!isAccelerated && !Open(title, wanted, 0)) {
        throw IoError(fmt::format("The window could not be opened: {}", SDL_GetError()));
    }
    // A window asked for smaller than the usual minimum keeps its own size as the minimum, so it
    // is not forced to grow.
    SDL_SetWindowMinimumSize(_window.get(), std::min(SmallestSize.x, wanted.x), std::min(SmallestSize.y, wanted.y));
    // SDL may begin with text input switched on, which would report typing before any field has
    // the focus.
    SetTyping(false);
    Measure();
}

WindowDisplay::~WindowDisplay() = default;

std::vector<DisplayEvent> WindowDisplay::PollEvents() {
    std::vector<DisplayEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events that mean nothing to the game translate to nothing and are dropped here.
        if (auto translated = Translate(event)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

void WindowDisplay::WaitForEvents(std::chrono::milliseconds longest) {
    // A wait of zero or less returns at once.
    if (longest.count() > 0) {
        // Given no event to fill in, SDL leaves the one that woke it in the queue, where
        // `PollEvents` finds it.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
    }
}

void WindowDisplay::SetTyping(bool isTyping) {
    isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

void WindowDisplay::Present(const Drawing& drawing) {
    _needsRepaint = false;
    if (_painter) {
        _painter->Paint(drawing);
        SDL_GL_SwapWindow(_window.get());
        // The first picture is the splash, which stays up while the game loads: the time to prepare for later ones.
        if (std::exchange(_isFirstFrame, false)) {
            _painter->WarmUp(drawing.Size);
        }
    } else if (SDL_Surface* target = SDL_GetWindowSurface(_window.get())) {
        // The window's surface is fetched for each frame, because SDL makes the old one invalid
        // when the window is resized.
        SDL_BlitSurface(Surface::Over(PaintInSoftware(drawing)).Get(), nullptr, target, nullptr);
        SDL_UpdateWindowSurface(_window.get());
    }
}

Bitmap WindowDisplay::Capture(const Drawing& drawing) {
    if (!_painter) {
        return PaintInSoftware(drawing);
    }
    // No swap follows, so the window goes on showing the last frame presented.
    _painter->Paint(drawing);
    return _painter->ReadPixels(drawing.Size);
}

bool WindowDisplay::HoldsCopyOf(const std::shared_ptr<const Bitmap>& bitmap) const {
    // Without the OpenGL painter the answer is no, and the bitmap's pixels are still needed for
    // each frame.
    return _painter && _painter->HoldsCopyOf(bitmap);
}

void WindowDisplay::ShowFailure(const std::string& title, const std::string& message) {
    // Without a parent it is centred on the screen: the window may never have been shown, and where it would be put
    // beside it the box can run off the screen.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapForBox(message).c_str(), nullptr) != 0) {
        // The host prints the failure on standard error too, where this is the only word left.
        fmt::print(stderr, "The message could not be shown: {}\n", SDL_GetError());
    }
}

bool WindowDisplay::Open(const std::string& title, glm::ivec2 size, std::uint32_t flags) {
    // The context belongs to the window about to be replaced, so it goes first.
    _context.reset();
    // The new window is created before `reset` destroys the old one, so for a moment both exist.
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    return _window != nullptr;
}

GraphicsFacts WindowDisplay::Graphics() const {
    // Software painting reports a shader level and memory of 0.
    if (!_painter) {
        return {};
    }
    // Both functions are looked up at run time and need the context that `StartOpenGl` made
    // current.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(GlFunctions::Find("glGetString"));
    const auto getInteger = reinterpret_cast<decltype(&glGetIntegerv)>(GlFunctions::Find("glGetIntegerv"));
    int major = 0;
    int minor = 0;
    // The version text starts with the numbers, so "4.6" followed by the driver's words becomes
    // level 46.
    std::sscanf(reinterpret_cast<const char*>(getString(GL_VERSION)), "%d.%d", &major, &minor);

    // Hardware that reports no memory of its own shares the system's.
    GraphicsFacts facts{.ShaderLevel = major * 10 + minor, .MemoryMegabytes = SDL_GetSystemRAM() / 4};
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
        // The extension counts in kilobytes: 8388608 becomes 8192 megabytes.
        GLint kilobytes = 0;
        getInteger(GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX, &kilobytes);
        facts.MemoryMegabytes = kilobytes / 1024;
    }
    return facts;
}

bool WindowDisplay::StartOpenGl() {
    // Creating the context also makes it current, which the swap interval and the painter below
    // depend on.
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        return false;
    }
    // Makes each swap wait for the monitor's refresh. The result is not checked, so a driver that
    // refuses still gets a painter.
    SDL_GL_SetSwapInterval(1);
    try {
        _painter = std::make_unique<GlPainter>();
    } catch (const NotSupportedError&) {
        // Only a lack of support leads to software painting; any other exception leaves the
        // constructor. The window and context stay until the next `Open` replaces them.
        return false;
    }
    return true;
}

void WindowDisplay::Measure() {
    glm::ivec2 points{};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GetWindowSizeInPixels(_window.get(), &_metrics.Size.x, &_metrics.Size.y);
    // A size of 0 is raised to 1, so later divisions by the size hold.
    _metrics.Size = glm::max(_metrics.Size, 1);
    // On a dense display 960 points may be 1920 pixels, which gives 2.
    _pixelsPerPoint = static_cast<float>(_metrics.Size.y) / static_cast<float>(std::max(points.y, 1));
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &_metrics.Dpi, nullptr, nullptr) != 0 ||
        _metrics.Dpi <= 0) {
        // Where the system gives no usable density, it is estimated from the scale: 2 pixels per
        // point give 192.
        _metrics.Dpi = UsualDpi * _pixelsPerPoint;
    }
    // Set even when the size is the same, because an exposed window has to be drawn again.
    _needsRepaint = true;
}

Vector2 WindowDisplay::ToPixels(int x, int y) const {
    // Half a point is added to aim at the middle of the point, and y is then turned to count from
    // the bottom. At a scale of 2 and a height of 1920, the point (10, 0) becomes (21, 1919).
    const Vector2 fromTopLeft = (Vector2(x, y) + 0.5F) * _pixelsPerPoint;
    return {fromTopLeft.x, static_cast<float>(_metrics.Size.y) - fromTopLeft.y};
}

std::optional<DisplayEvent> WindowDisplay::Translate(const SDL_Event& event) {
    const auto touch = [&](FingerPhase phase) -> std::optional<DisplayEvent> {
        // Only touch screens count. The fingers on a trackpad have places on the pad, not in the
        // window.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
            return std::nullopt;
        }
        // SDL gives touches as fractions of the window from the top left, so y is flipped before
        // scaling to pixels.
        return FingerEvent{phase, Vector2{event.tfinger.x, 1 - event.tfinger.y} * Vector2(_metrics.Size),
                           event.tfinger.fingerId};
    };
    switch (event.type) {
    case SDL_FINGERDOWN: return touch(FingerPhase::Down);
    case SDL_FINGERMOTION: return touch(FingerPhase::Moved);
    case SDL_FINGERUP: return touch(FingerPhase::Up);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return TranslateMouse(event);
    // The wheel is reported at the last known position of the mouse.
    case SDL_MOUSEWHEEL: return WheelEvent{_mouse, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
        if (const auto key = KeyFor(event.key.keysym)) {
            return KeyEvent{*key};
        }
        return std::nullopt;
    case SDL_TEXTINPUT: return TypedTextEvent{event.text.text};
    case SDL_WINDOWEVENT: return TranslateWindow(event);
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
    }
}

std::optional<DisplayEvent> WindowDisplay::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Kept up to date with the button up as well, since wheel events use it; a move becomes a
        // finger event only during a press.
        _mouse = ToPixels(event.motion.x, event.motion.y);
        return _isMouseDown ? std::optional<DisplayEvent>(FingerEvent{FingerPhase::Moved, _mouse}) : std::nullopt;
    }
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // The state changes only for the left button, as the first test ends the condition for others.
    // A release without a known press is dropped, as happens after losing the focus has canceled
    // it.
    if (event.button.button != SDL_BUTTON_LEFT || std::exchange(_isMouseDown, isDown) == isDown) {
        return std::nullopt;
    }
    _mouse = ToPixels(event.button.x, event.button.y);
    return FingerEvent{isDown ? FingerPhase::Down : FingerPhase::Up, _mouse};
}

std::optional<DisplayEvent> WindowDisplay::TranslateWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: Measure(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window, so a press in progress is canceled now and not
        // left hanging.
        if (std::exchange(_isMouseDown, false)) {
            return FingerEvent{FingerPhase::Canceled, _mouse};
        }
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<DisplayEvent> WindowDisplay::SetPaused(bool isPaused) {
    // Notices that change nothing are swallowed, so maximising a window that was not minimised
    // reports no pause event.
    if (std::exchange(_isPaused, isPaused) == isPaused) {
        return std::nullopt;
    }
    _needsRepaint = true;
    return PauseEvent{isPaused};
}

} // namespace Platform
