/*
 * Measures whole frames of a grid of widgets under different kinds of change, and the bare
 * arithmetic of placing quads for comparison. WidgetFrame repeats one cell's markup, instantiates
 * the result once and then, before each frame, makes the one change that its Change argument
 * selects. The cases share all their setup, so the differences between their times come from that
 * change.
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
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/graphics/Label.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

/// Each cell is four visible nodes: a rounded panel that holds an icon, a number and a bar.
constexpr int CellCount = 250;
constexpr int Columns = 10;
// Used only by the version by hand, which makes 250 * 6 = 1500 quads.
constexpr int QuadsInCell = 6;

constexpr char Cell[] = R"(
    <Node>
      <Image color="#241C4A" radius="12"/><HorizontalLayoutGroup padding="4" spacing="2"/>
      <Node size="32"><Image sprite="Art/Icons/star"/></Node>
      <Node><Label size="20" wrap="false">123</Label></Node>
      <Node grow="1" height="8"><Image color="#FFBC4A"/></Node>
    </Node>)";

// What is altered before each frame; Nothing matches no branch in the loop and so leaves the tree
// as it is.
enum class Change { Nothing, OneText, Position, EveryLayout };

/// A whole frame, with update, layout and draw list, of a thousand visible nodes.
void WidgetFrame(benchmark::State& state, Change change) {
    Engine engine(std::make_shared<ManualClock>(), std::make_shared<SeededRandom>(1), {"assets"});
    const auto display = std::make_shared<WindowlessDisplay>();
    display->SetWatched(true);
    InstallRendering(engine, display);
    RegisterWidgetTypes(engine.Types());
    InstallWidgets(engine.Services());
    engine.Services().Build();

    std::string xml = Format(R"(<Node><Canvas/><Node><GridLayoutGroup columns="{0}" cellSize="0,72"/>)", Columns);
    for (int cell = 0; cell < CellCount; ++cell) {
        xml += Cell;
    }
    const auto stored = std::static_pointer_cast<Template>(engine.Assets().Parse(xml + "</Node></Node>", "Cells"));
    Container& context = engine.Scenes().CreateScene("Cells").GetContainer();
    // The root holds the canvas, and its first child is the node with the grid layout and the
    // cells.
    RectTransform& grid = RectTransform::Of(context.Resolve<Instantiator>()->Instantiate(*stored).Child(0));
    // One label out of the 250, so OneText touches a single cell.
    const Handle<Label> label = grid.GetNode().GetComponentInChildren<Label>();

    bool isOdd = false;
    for (auto _ : state) {
        isOdd = !isOdd;
        if (change == Change::OneText) {
            // The two texts alternate, and neither is the 123 that the markup starts with, so
            // every frame has a new text to show.
            label->SetText(isOdd ? "45" : "678");
        } else if (change == Change::Position) {
            // Shifts the grid as a whole and leaves its size alone, unlike the case below.
            grid.SetAnchoredPosition({0, isOdd ? -4 : 0});
        } else if (change == Change::EveryLayout) {
            // Alternates the grid's width, so that its layout has something new to work out in
            // every frame.
            grid.SetSizeDelta({isOdd ? -20 : 0, 0});
        }
        engine.Loop().RunFrame(1.0F / 60);
    }
    // Read from the display after the loop, to tell how many of the frames run were presented.
    state.counters["presented"] = display->PresentedFrames();
}
BENCHMARK_CAPTURE(WidgetFrame, Still, Change::Nothing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WidgetFrame, OneTextChanges, Change::OneText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WidgetFrame, Scrolling, Change::Position)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WidgetFrame, AllLaidOutAgain, Change::EveryLayout)->Unit(benchmark::kMicrosecond);

/// The same number of quads, placed by arithmetic alone.
void WidgetQuadsByHand(benchmark::State& state) {
    std::vector<Quad> quads;
    Vector2 cellSize{108, 72};
    for (auto _ : state) {
        benchmark::DoNotOptimize(cellSize);
        quads.clear();
        for (int index = 0; index < CellCount * QuadsInCell; ++index) {
            // Index 75 is quad 3 of cell 12, which stands in column 2 of row 1, so its corner is
            // (2 * 108 + 3, 72) = (219, 72). The quads of a cell lie one unit apart and overlap,
            // as each is 16 units wide.
            const int cell = index / QuadsInCell;
            const Vector2 least = Vector2{cell % Columns, cell / Columns} * cellSize + Vector2{index % QuadsInCell, 0};
            QuadCorner* corner = quads.emplace_back().Corners.data();
            for (const Vector2 uv : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                *corner++ = {.Position = least + uv * 16.0F, .Uv = uv};
            }
        }
        // Keeps the finished corners in use, as the compiler could otherwise drop the work.
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(WidgetQuadsByHand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Platform
