#include "platform/device/Files.h"
#include "platform/render/sprites/RasterCache.h"
#include "platform/render/sprites/Sprite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;

/// The pictures that take longest to rasterise at the size of the screen: the maps of the boroughs and their areas.
constexpr std::array HeaviestPictures{"Art/Maps/Borough1_Area 2.svg", "Art/Maps/Borough2_Area 1.svg",
                                      "Art/Maps/Borough1_Area 1.svg", "Art/Maps/Borough1.svg", "Art/Maps/Borough2.svg"};
/// A phone of the smallest size that the game is laid out for, and one of the biggest.
constexpr std::array<glm::ivec2, 2> Screens{{{540, 960}, {1080, 2340}}};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::shared_ptr<const Picture> HeavyPicture(const benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::path("assets") / HeaviestPictures.at(state.range(0));
    return Sprite::FromSvg(ReadFile(file))->Source();
}

/// The scale that covers the screen, as the renderer asks for a background.
float CoveringScale(const benchmark::State& state, const Picture& picture) {
    const Vector2 fit = Vector2(Screens.at(state.range(1))) / picture.Size();
    return std::max(fit.x, fit.y);
}

/// The plainest way to make so many pixels: one colour.
double SecondsToFill(glm::ivec2 size) {
    const auto start = Clock::now();
    Bitmap plain(size.x, size.y);
    std::ranges::fill(plain.Pixels, Pixel{40, 30, 80, 255});
    benchmark::DoNotOptimize(plain.Pixels.data());
    return SecondsSince(start);
}

/// Times `make`, which gives the size of what it made, against filling as many pixels, and reports the ratio.
template <class Make>
void AgainstFill(benchmark::State& state, Make make) {
    double making = 0;
    double filling = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        const glm::ivec2 size = make();
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        making += seconds;
        filling += SecondsToFill(size);
    }
    state.SetLabel(std::filesystem::path(HeaviestPictures.at(state.range(0))).stem().string());
    state.counters["times_fill"] = making / filling;
}

/// On one thread, whole.
void RasterisePicture(benchmark::State& state) {
    const auto picture = HeavyPicture(state);
    const float scale = CoveringScale(state, *picture);
    AgainstFill(state, [&] {
        const Bitmap raster = picture->Rasterize(scale);
        return glm::ivec2(raster.Width, raster.Height);
    });
}
BENCHMARK(RasterisePicture)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"picture", "screen"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// As a screen gets it: on the raster cache's workers, from when it is asked for until it is there.
void RasterisePictureOnWorkers(benchmark::State& state) {
    const auto picture = HeavyPicture(state);
    const float scale = CoveringScale(state, *picture);
    AgainstFill(state, [&] {
        RasterCache cache;
        cache.Prefetch(picture, scale);
        const auto raster = cache.Find(picture, scale);
        return glm::ivec2(raster->Width, raster->Height);
    });
}
BENCHMARK(RasterisePictureOnWorkers)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"picture", "screen"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform
