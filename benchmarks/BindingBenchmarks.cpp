/*
 * Measures what data binding costs: an integer change sent through a Binding, the same change
 * passed to a hand-kept list of observers, and whole frames of a scrolling list bound to a
 * collection. Purse is source, target and list entry alike. The global operator new is replaced by
 * one that counts, and the first benchmark reads the count on both sides of its loop.
 */
#include "databinding/Bindables.h"
#include "databinding/DataBindingTypes.h"
#include "databinding/bindings/Binding.h"
#include "databinding/contexts/IDataContext.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"
#include "platform/core/Random.h"
#include "platform/render/Rendering.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/MainLoop.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"

#include <benchmark/benchmark.h>

namespace {

// Kept per thread, so counting needs no lock and what other threads allocate stays out of a
// benchmark's difference.
thread_local std::int64_t allocationCount = 0;

} // namespace

// Replaces the operator for the whole program, so allocations inside containers and libraries
// count too. A request for zero bytes becomes one byte, because malloc(0) may return null, which
// would be thrown as bad_alloc although memory is left.
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Brindle::DataBinding {
namespace {

struct Purse final : BindableObject {
    static void Describe(TypeBuilder<Purse>& type) {
        type.Base<BindableObject>();
        type.Properties<&Purse::Coins, &Purse::Entries, &Purse::Shown>();
    }

    Property<int> Coins{this, "Coins"};
    ListProperty<std::shared_ptr<Purse>> Entries{this, "Entries"};
    int Shown = 0;
};

void IntChangeThroughBinding(benchmark::State& state) {
    const auto source = std::make_shared<Purse>();
    const auto target = std::make_shared<Purse>();
    const Value boxed = Box(source);
    Binding binding("Coins", target, "Shown");
    binding.Bind(boxed);

    int coins = 0;
    // Read only once the binding is set up, so that the setup does not count. The counter reports
    // the total over all iterations, not a mean.
    const std::int64_t allocationsBefore = allocationCount;
    for (auto _ : state) {
        source->Coins = ++coins;
        benchmark::DoNotOptimize(target->Shown);
    }
    const std::int64_t allocations = allocationCount - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IntChangeThroughBinding);

/// The same change, told to a list of plain observers.
void IntChangeByHand(benchmark::State& state) {
    int value = 0;
    int shown = 0;
    std::vector<std::function<void(int)>> observers{[&](int changed) { shown = changed; }};
    // Hides the list from the optimiser, which could otherwise see its one lambda and reduce the
    // loop to an assignment.
    benchmark::DoNotOptimize(observers);

    int coins = 0;
    for (auto _ : state) {
        if (value != ++coins) {
            value = coins;
            for (const auto& observer : observers) {
                observer(value);
            }
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(IntChangeByHand);

// The binder and the layout controller refer to Lines by name, and the benchmark looks up both
// Lines and Content, so renaming either node means changing every one of those places.
constexpr char Ledger[] = R"(
    <Node>
      <Canvas/><DataContext/>
      <Node>
        <ScrollView/><VerticalLayoutGroupController layoutGroup="Lines"/>
        <ListDynamicBinder collectionPath="Entries" container="Lines">
          <Node height="100"><DataContext/><LayoutElement/><Label/><TextBinder path="Coins"/></Node>
        </ListDynamicBinder>
        <Node name="Content" anchor="top-stretch"><Node name="Lines" anchor="top-stretch"><VerticalLayoutGroup/></Node></Node>
      </Node>
    </Node>)";

/// A whole frame of a virtualised list that moves by a row each frame, to and fro around its middle.
void VirtualisedListScrolling(benchmark::State& state) {
    constexpr int RowHeight = 100;
    constexpr int Sweep = 25;

    Engine engine(std::make_shared<ManualClock>(), std::make_shared<SeededRandom>(1), {"assets"});
    InstallRendering(engine, std::make_shared<WindowlessDisplay>());
    RegisterWidgetTypes(engine.Types());
    RegisterDataBindingTypes(engine.Types());
    InstallWidgets(engine.Services());
    engine.Services().Build();

    const auto purse = std::make_shared<Purse>();
    for (int index = 0; index < state.range(); ++index) {
        const auto entry = std::make_shared<Purse>();
        entry->Coins = index % 100;
        purse->Entries->Add(entry);
    }
    const auto stored = std::static_pointer_cast<Template>(engine.Assets().Parse(Ledger, "Ledger"));
    Node& root = engine.Scenes().CreateScene("Ledger").GetContainer().Resolve<Instantiator>()->Instantiate(*stored);
    root.GetComponent<IDataContext>()->SetSource(Box(purse));
    RectTransform& content = RectTransform::Of(*root.FindDescendant("Content"));

    int frame = 0;
    for (auto _ : state) {
        // With 100 entries, frame 1 gives row 50 + |1 - 25| = 74, frame 25 gives 50, frame 26
        // gives 51 and frame 50 gives 75, after which it falls again by one a frame.
        const auto row = state.range() / 2 + std::abs(++frame % (2 * Sweep) - Sweep);
        content.SetAnchoredPosition({0, row * RowHeight});
        engine.Loop().RunFrame(1.0F / 60);
    }
    // The row nodes that exist after the last frame, to be compared between the short list and the
    // long one.
    state.counters["views"] = root.FindDescendant("Lines")->ChildCount();
}
BENCHMARK(VirtualisedListScrolling)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brindle::DataBinding
