/*
 * Measures a frame of a thousand sprites and, as a yardstick, the bare arithmetic of placing as
 * many quads. SpriteFrame builds its scene from generated markup and then only runs frames, moving
 * the sprites' common parent or leaving it alone. Both ways take their positions from PlaceOf, so
 * they work on the same grid.
 */
#include "platform/Engine.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"
#include "platform/render/Rendering.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "platform/render/drawing/Drawing.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

constexpr int SpriteCount = 1000;

// Fills rows of 25 from the lower bounds up: index 27 is column 2 of row 1, so x is 2 * 0.4 - 5 =
// -4.2 and y is 0.4 - 8 = -7.6. The last index, 999, lands at 4.6 and 7.6.
Vector3 PlaceOf(int index) {
    return {static_cast<float>(index % 25) * 0.4F - 5, static_cast<float>(index / 25) * 0.4F - 8, 0};
}

/// A whole frame of a thousand sprites, all of them moving or all still.
void SpriteFrame(benchmark::State& state, bool isMoving) {
    Engine engine(std::make_shared<ManualClock>(), std::make_shared<SeededRandom>(1), {"assets"});
    const auto display = std::make_shared<WindowlessDisplay>();
    display->SetWatched(true);
    InstallRendering(engine, display);
    engine.Services().Build();

    std::string xml = R"(<Node><Camera/><Node name="Field">)";
    for (int index = 0; index < SpriteCount; ++index) {
        xml += fmt::format(R"(<Node position="{},{}"><SpriteRenderer sprite="Art/Icons/star" order="{}"/></Node>)",
                           PlaceOf(index).x, PlaceOf(index).y, index % 7);
    }
    const auto stored = std::static_pointer_cast<Template>(engine.Assets().Parse(xml + "</Node></Node>", "Field"));
    Container& context = engine.Scenes().CreateScene("Field").GetContainer();
    const Handle<Node> field = context.Resolve<Instantiator>()->Instantiate(*stored).Find("Field");

    float offset = 0.01F;
    for (auto _ : state) {
        if (isMoving) {
            // The sign flips on every pass, so each frame finds the parent somewhere else than the
            // last one did, and one call moves all the sprites.
            field->SetLocalPosition({offset = -offset, 0, 0});
        }
        engine.Loop().RunFrame(1.0F / 60);
    }
    state.counters["presented"] = display->PresentedFrames();
}
BENCHMARK_CAPTURE(SpriteFrame, Moving, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpriteFrame, Still, false)->Unit(benchmark::kMicrosecond);

/// The same quads with no scene, sorting, culling or cache.
void SpriteQuadsByHand(benchmark::State& state) {
    std::vector<Quad> quads;
    Matrix toScreen(100);
    for (auto _ : state) {
        // Makes the compiler assume that the matrix may have changed, so it cannot work out the
        // corners once and reuse them.
        benchmark::DoNotOptimize(toScreen);
        quads.clear();
        for (int index = 0; index < SpriteCount; ++index) {
            // Valid only until the next emplace_back, which may move the quads; the four corners
            // are written before that.
            QuadCorner* corner = quads.emplace_back().Corners.data();
            for (const Vector2 uv : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                *corner++ = {.Position = toScreen * Vector4(PlaceOf(index) + Vector3(uv, 0), 1), .Uv = uv};
            }
        }
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(SpriteQuadsByHand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Platform
