#include "platform/core/Errors.h"
#include "platform/render/display/WindowDisplay.h"
#include "platform/render/drawing/Bitmap.h"
#include "platform/render/drawing/Drawing.h"

#include <benchmark/benchmark.h>

#include <random>

namespace Platform {
namespace {

/// As the game's window on a phone-shaped screen; the window must be open on a display of at least that size.
constexpr glm::ivec2 ScreenSize{540, 960};

Quad ScreenQuad(Pixel tint, bool isTextured) {
    constexpr std::array<Vector2, 4> Places{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Quad quad;
    for (std::size_t index = 0; index < Places.size(); ++index) {
        quad.Corners[index] = {.Position = Places[index] * Vector2(ScreenSize), .Uv = Places[index], .Tint = tint};
    }
    quad.Shading.Textured = isTextured ? 1 : 0;
    return quad;
}

std::shared_ptr<Bitmap> NoisyPicture() {
    auto picture = std::make_shared<Bitmap>(ScreenSize.x, ScreenSize.y);
    std::mt19937 random(1);
    for (Pixel& pixel : picture->Pixels) {
        const auto value = static_cast<std::uint8_t>(random());
        pixel = {value, static_cast<std::uint8_t>(value / 2), 40, 255};
    }
    return picture;
}

std::unique_ptr<WindowDisplay> OpenWindow(benchmark::State& state) {
    try {
        return std::make_unique<WindowDisplay>("Painting", ScreenSize);
    } catch (const IoError& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

const ClipArea WholeScreen{.Bounds = Rect::Between({}, Vector2(ScreenSize))};

/// A frame of that many translucent full-screen layers, textured or plain: what each screen's worth of pixels costs.
void PaintLayers(benchmark::State& state) {
    const auto window = OpenWindow(state);
    if (!window) {
        return;
    }
    const auto layers = static_cast<std::size_t>(state.range(0));
    Drawing drawing{.Size = ScreenSize};
    drawing.Quads.assign(layers, ScreenQuad({200, 200, 200, 200}, state.range(1) != 0));
    drawing.Batches = {{.Texture = NoisyPicture(), .Clip = WholeScreen, .Count = layers}};
    std::uint8_t shade = 0;
    for (auto _ : state) {
        // A different frame every time, as a window presents only what changed.
        drawing.Quads[0].Corners[0].Tint.R = ++shade;
        window->Present(drawing);
    }
}
BENCHMARK(PaintLayers)->ArgsProduct({{1, 5}, {0, 1}})->ArgNames({"layers", "textured"})->Unit(benchmark::kMillisecond);

/// A popup's frame while its blur widens: a picture under it, blurred anew every frame by this many tenths of a pixel,
/// and a dimming layer over it.
void PaintWideningBlur(benchmark::State& state) {
    const auto window = OpenWindow(state);
    if (!window) {
        return;
    }
    Drawing drawing{.Size = ScreenSize,
                    .Quads = {ScreenQuad({255, 255, 255, 255}, true), ScreenQuad({255, 255, 255, 255}, false),
                              ScreenQuad({0, 0, 0, 100}, false)}};
    const auto picture = NoisyPicture();
    const float deviation = static_cast<float>(state.range(0)) / 10;
    bool isWider = false;
    for (auto _ : state) {
        isWider = !isWider;
        drawing.Batches = {{.Texture = picture, .Clip = WholeScreen, .First = 0, .Count = 1},
                           {.Blur = deviation + (isWider ? 0.01F : 0), .Clip = WholeScreen, .First = 1, .Count = 1},
                           {.Clip = WholeScreen, .First = 2, .Count = 1}};
        window->Present(drawing);
    }
}
BENCHMARK(PaintWideningBlur)->Arg(5)->Arg(20)->Arg(80)->Arg(400)->ArgName("tenths")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform
