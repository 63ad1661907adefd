/*
 * Plays a data-bound fixture scene through driver commands alone, then checks the texts and the
 * node count that scrolling leaves.
 */
#include "platform/Engine.h"
#include "support/app/GameTest.h"
#include "support/databinding/SampleModels.h"

namespace Duskmere::Testing {
namespace {

TEST_F(GameTest, ABoundScreenIsPlayedWithNoGlueCode) {
    UseFixtureScene("BoundScreen");
    // Set before the first Play, so that the sample types are registered with the engine that runs
    // the scene.
    Options.Adjust = [](Platform::Engine& engine) {
        Brindle::DataBinding::Testing::RegisterSampleTypes(engine.Types());
    };

    Play(R"(wait [] False 0
            tap Name
            type Ilo
            tap Lamp
            tap Volume
            wait [Ilo] True 5

            tap Restock
            tap Restock
            wait Ware 1 is plain
            wait Ware 2 has 5 stars
            tap Ware 1
            absent Ware 1
            tap Restock
            wait Ware 3 is plain

            wait Line 0.
            swipe up Ledger
            absent Line 0.
            run 5)");

    const Platform::Json state = Play("state");
    const auto isLine = [](const Platform::Json& text) { return text.get<std::string>().starts_with("Line"); };
    // The two limits belong together: after the swipe at least five lines must show, while the
    // whole scene stays below 100 nodes.
    EXPECT_GE(std::ranges::count_if(state["texts"], isLine), 5);
    EXPECT_LT(Play("stats")["nodes"].get<int>(), 100);
}

} // namespace
} // namespace Duskmere::Testing
