#include "DrawingBench.h"
#include "platform/core/Errors.h"
#include "platform/render/display/WindowDisplay.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

namespace Platform {
namespace {

/// The X and OpenGL libraries never free what they set up. While one of these lives, the leak check overlooks that.
struct [[maybe_unused]] ForeignLeaks {
#if __has_feature(address_sanitizer)
    __lsan::ScopedDisabler Disabler;
#endif
};

constexpr glm::ivec2 Size{360, 640};

/// An X server of the test's own, exactly as big as the window.
class VirtualDesktop {
public:
    VirtualDesktop() {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        const std::string announceOn = std::to_string(ends[1]);
        const std::string screen = fmt::format("{}x{}x24", Size.x, Size.y);
        _server = fork();
        if (_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", announceOn.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-noreset", nullptr);
            _exit(1);
        }
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            name += digit;
        }
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDesktop() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server = 0;
    ForeignLeaks _foreignLeaks;
};

template <class Event>
Event Await(IDisplay& display, std::deque<DisplayEvent>& queue) {
    for (int attempt = 0; attempt < 600; ++attempt) {
        std::ranges::move(display.PollEvents(), std::back_inserter(queue));
        if (!queue.empty()) {
            const Event event = std::get<Event>(queue.front());
            queue.pop_front();
            return event;
        }
        display.WaitForEvents(std::chrono::milliseconds(100));
    }
    throw Error("No event came");
}

void DrawOneOfEverything(DrawingBench& bench) {
    DrawList& list = bench.List;
    const auto sprite = Sprite::FromSvg(TwoHalvesSvg);
    Paint sky;
    sky.Ramp = {Color::Parse("#16122E"), Color::Parse("#6C4BD8")};
    list.AddBox(Rect::Between({}, Size), sky);
    list.AddBox({20, 470, 320, 140}, Color::Black(), {.Radii = 24, .Softness = 30});
    list.AddBox({20, 480, 320, 140}, Color::Parse("#241C4A"), {.Radii = 24});
    list.AddBox({20, 480, 320, 140}, Color::Parse("#FF7AA8"), {.Radii = 24, .Outline = 2});
    const char* words = "The <b>third bell</b> rang. <i>You</i> heard it, <color=#FFBC4A>Wayfarer</color> <sprite=0> "
                        "Ångström just jumped ►";
    list.AddText(TextLayout(bench.Fonts, words, {.Size = 18}, {280, 100}, sprite.get()), {40, 600});
    list.AddText(TextLayout(bench.Fonts, "Dusk<i>mere</i>", {.Font = "Quicksand", .Weight = 700, .Size = 70}),
                 {10, 460}, {.OutlineColor = Color::Black(), .OutlineWidth = 2});
    list.AddSprite(*sprite, {20, 250, 100, 100}, {}, {.Radii = 50, .Fill = {0.8F, FillMethod::Radial}});
    list.AddBlur({60, 290, 240, 130}, 20, 20);
    list.Clip({20, 20, 320, 200}, 60);
    list.SetTransform(glm::rotate(glm::translate(Matrix(1), {180, 120, 0}), 0.4F, {0, 0, 1}));
    list.Saturate(0.5F);
    list.Wash(Color::White().WithAlpha(0.3F));
    list.AddBox({-190, -60, 380, 120}, Color::Parse("#FF7AA8"));
    list.AddText(TextLayout(bench.Fonts, "Turned", {}), {-70, 25});
}

int CountDifferentPixels(const Bitmap& left, const Bitmap& right) {
    int different = 0;
    for (std::size_t index = 0; index < left.Pixels.size(); ++index) {
        const Pixel one = left.Pixels[index];
        const Pixel other = right.Pixels[index];
        different += std::max({std::abs(one.R - other.R), std::abs(one.G - other.G), std::abs(one.B - other.B)}) > 6;
    }
    return different;
}

/// A popup's backdrop: a screen, blurred all over, with a panel on top.
void DrawBlurredBehindPanel(DrawingBench& bench, Color left, float blur, float opacity) {
    DrawList& list = bench.List;
    list.AddBox(Rect::Between({}, Size), Color::Parse("#16122E"));
    list.AddBox({0, 0, Size.x / 2.0F, static_cast<float>(Size.y)}, left);
    list.Tint(Color::White().WithAlpha(opacity));
    list.AddBlur(Rect::Between({}, Size), blur);
    list.AddBox({40, 200, 280, 240}, Color::Parse("#241C4A"), {.Radii = 24});
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    const ForeignLeaks foreignLeaks;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_THAT([] { WindowDisplay("Test"); }, testing::ThrowsMessage<IoError>(testing::HasSubstr("no display")));
}

TEST(Window, DeliversRealClicksWheelAndKeys) {
    const VirtualDesktop desktop;
    WindowDisplay window("Test", Size);
    window.SetTyping(true);
    std::deque<DisplayEvent> queue;
    ASSERT_EQ(std::system("xdotool mousemove 100 40 click 1 click 4 key a BackSpace"), 0);

    const auto down = Await<FingerEvent>(window, queue);
    EXPECT_EQ(down.Phase, FingerPhase::Down);
    EXPECT_EQ(down.Position, Vector2(100.5F, 599.5F));
    EXPECT_EQ(Await<FingerEvent>(window, queue).Phase, FingerPhase::Up);
    EXPECT_EQ(Await<WheelEvent>(window, queue).Delta.y, 1);
    EXPECT_EQ(Await<TypedTextEvent>(window, queue).Text, "a");
    EXPECT_EQ(Await<KeyEvent>(window, queue).Pressed, Key::Backspace);
}

TEST(Window, ShowsWhatAScreenshotShows) {
    const VirtualDesktop desktop;
    WindowDisplay window("Test", Size);
    ASSERT_TRUE(window.IsAccelerated());
    DrawingBench bench(Size);
    DrawOneOfEverything(bench);

    EXPECT_LT(CountDifferentPixels(window.Capture(bench.Recorded), bench.Shot()), 20);
}

TEST(Window, ShowsAPictureFromItsOwnCopyOnceItsPixelsAreDropped) {
    const VirtualDesktop desktop;
    WindowDisplay window("Test", Size);
    ASSERT_TRUE(window.IsAccelerated());
    DrawingBench bench(Size);
    bench.List.AddSprite(*Sprite::FromSvg(TwoHalvesSvg), {20, 250, 200, 100});
    const Bitmap expected = bench.Shot();
    const auto& raster = bench.Recorded.Batches.back().Texture;
    ASSERT_FALSE(window.HoldsCopyOf(raster));

    window.Capture(bench.Recorded);
    ASSERT_TRUE(window.HoldsCopyOf(raster));
    bench.Rasters.DropPixelsHeldElsewhere([&](const auto& bitmap) { return window.HoldsCopyOf(bitmap); });
    ASSERT_TRUE(raster->Pixels.empty());
    EXPECT_LT(CountDifferentPixels(window.Capture(bench.Recorded), expected), 20);
}

// The painter keeps the last blurred backdrop, and skips painting what it hides; it must notice when that changes.
// The first frame presented warms the painter up with blurs of its own, which must leave nothing behind.
TEST(Window, BlursTheBackdropAsItIsNow) {
    const VirtualDesktop desktop;
    WindowDisplay window("Test", Size);
    ASSERT_TRUE(window.IsAccelerated());
    DrawingBench first(Size);
    DrawBlurredBehindPanel(first, Color::Parse("#FF3040"), 12, 1);
    window.Capture(first.Recorded);
    window.Present(first.Recorded);
    struct Frame {
        Color Left;
        float Blur;
        float Opacity = 1;
    };
    const Color red = Color::Parse("#FF3040");
    const Color gold = Color::Parse("#FFBC4A");
    for (const Frame frame : {Frame{red, 12},
                              {red, 12},
                              {gold, 12},
                              {gold, 30},
                              {gold, 30},
                              {gold, 20, 0.5F},
                              {gold, 20, 0.5F},
                              {gold, 12, 0.5F},
                              {red, 12, 0.5F},
                              {red, 12}}) {
        SCOPED_TRACE(
            fmt::format("{} blurred by {} at {}", frame.Left == red ? "red" : "gold", frame.Blur, frame.Opacity));
        DrawingBench bench(Size);
        DrawBlurredBehindPanel(bench, frame.Left, frame.Blur, frame.Opacity);
        EXPECT_LT(CountDifferentPixels(window.Capture(bench.Recorded), bench.Shot()), 20);
    }
}

} // namespace
} // namespace Platform
