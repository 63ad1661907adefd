/*
 * Compares building a tree of nodes from a parsed template with building it by direct calls.
 * TemplateOf and BuildByHand have to describe the same tree, so a change to one needs the same
 * change in the other. Parsing happens once before the loop and is not timed.
 */
#include "platform/Engine.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Node.h"
#include "platform/tasks/MainLoop.h"

#include <benchmark/benchmark.h>

namespace Platform {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int NodesPerRow = 10;

/// A typical component: a few values, a reference to a neighbour and a service.
struct Badge final : Component {
    static void Describe(TypeBuilder<Badge>& type) {
        type.Base<Component>();
        type.Fields<&Badge::Text, &Badge::Size, &Badge::Row>();
        type.Inject<&Badge::Clock>();
    }

    std::string Text;
    Vector2 Size{0};
    Handle<Node> Row;
    Injected<IClock> Clock;
};

// Every tenth node opens a row and the nine after it are cells inside it, the last of which also
// closes the row. For 200 this gives 20 rows and 180 cells under a root that is not counted. The
// count must be a multiple of NodesPerRow, or the last row stays open.
std::string TemplateOf(std::int64_t nodeCount) {
    std::string xml = "<Node>";
    for (std::int64_t node = 0; node < nodeCount; ++node) {
        const bool opensRow = node % NodesPerRow == 0;
        xml +=
            opensRow ? R"(<Node name="Row">)" : R"(<Node name="Cell"><Badge text="Moth" size="4,3" row="Row"/></Node>)";
        xml += node % NodesPerRow == NodesPerRow - 1 ? "</Node>" : "";
    }
    return xml + "</Node>";
}

/// The same tree, built by code that knows its shape.
void BuildByHand(Node& root, std::int64_t nodeCount) {
    for (std::int64_t rows = 0; rows < nodeCount / NodesPerRow; ++rows) {
        Node& row = root.CreateChild("Row");
        // Starts at 1 because the row itself is one of the ten nodes.
        for (int cell = 1; cell < NodesPerRow; ++cell) {
            Badge& badge = row.CreateChild("Cell").AddComponent<Badge>();
            badge.Text = "Moth";
            badge.Size = {4, 3};
            badge.Row = &row;
        }
    }
}

void InstantiateTemplate(benchmark::State& state) {
    const Engine engine(std::make_shared<ManualClock>(), std::make_shared<SeededRandom>(1), {});
    engine.Types().Add<Badge>();
    const auto stored =
        std::static_pointer_cast<Template>(engine.Assets().Parse(TemplateOf(state.range()), "rows.xml"));
    Instantiator& instantiator = *engine.Services().Resolve<Instantiator>();
    // Stops the clock before the tree is destroyed and a frame of no length is run, so that
    // clearing up is not part of the result.
    const auto measure = [&](auto build) {
        const auto start = std::chrono::steady_clock::now();
        Node& root = build();
        const Seconds spent = std::chrono::steady_clock::now() - start;
        root.Destroy();
        engine.Loop().RunFrame(0);
        return spent.count();
    };

    double fromTemplate = 0;
    double byHand = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = measure([&]() -> Node& { return instantiator.Instantiate(*stored); });
        state.SetIterationTime(seconds);
        fromTemplate += seconds;
        // The return type is spelled out because a deduced one would drop the reference, and
        // measure needs the node itself.
        byHand += measure([&]() -> Node& {
            Node& root = instantiator.CreateNode("");
            BuildByHand(root, state.range());
            return root;
        });
    }
    // A ratio of the two sums: 6 ms from the template against 2 ms by hand gives 3. Only the
    // template's time is reported as the benchmark's own.
    state.counters["times_hand_written"] = fromTemplate / byHand;
}
BENCHMARK(InstantiateTemplate)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Platform
