/*
 * Drives the quality selector with simulated frames at a chosen rate and reads which level it
 * settles on. Frame times are handed to the loop directly, so half a minute of play costs no real
 * time. Within one test the calls to AfterPlaying add up: the selector keeps its level and its
 * measurements from one call to the next.
 */
#include "meta/quality/QualityAutoSelector.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "support/foundation/FoundationTest.h"
#include "ui/scenes/SceneLoader.h"

namespace Duskmere::Testing {

namespace {

using enum QualityAutoSelector::QualityLevel;

class QualityTest : public FoundationTest {
protected:
    // A fixed start, so that the results do not depend on the level estimated for the device.
    QualityTest() { Selector.SetQuality(Medium); }
    ~QualityTest() override { Selector.Dispose(); }

    QualityAutoSelector::QualityLevel AfterPlaying(float seconds, float framesPerSecond) {
        // Each frame lasts 1 / framesPerSecond: 2 s at 20 frames per second are about 40 frames of
        // 0.05 s.
        for (float played = 0; played < seconds; played += 1 / framesPerSecond) {
            Loop().RunFrame(1 / framesPerSecond);
        }
        return Selector.CurrentQualityLevel();
    }

    std::shared_ptr<SceneLoader> Loader = std::make_shared<SceneLoader>();
    std::shared_ptr<WindowlessDisplay> Display = std::make_shared<WindowlessDisplay>();
    std::shared_ptr<Screen> Shown = std::make_shared<Screen>(Display);
    std::shared_ptr<QualityAutoSelector> Owned = std::make_shared<QualityAutoSelector>(Loader, Device, Display, Shown);
    QualityAutoSelector& Selector = *Owned;
};

TEST_F(QualityTest, TheEstimateIsTheMeanOfThreeLevelsRoundedDown) {
    const struct {
        GraphicsFacts Graphics;
        int Processors;
        QualityAutoSelector::QualityLevel Level;
    } machines[] = {{{45, 3000}, 6, Medium}, {{50, 4096}, 2, High}, {{46, 4096}, 8, VeryHigh},
                    {{46, 4096}, 7, High},   {{20, 512}, 2, Low},   {{19, 512}, 2, VeryLow}};
    for (const auto& [graphics, processors, level] : machines) {
        EXPECT_EQ(QualityAutoSelector::GetQualityLevel(graphics, processors), level)
            << graphics.ShaderLevel << " " << processors;
    }
}

TEST_F(QualityTest, ASteadyRateNearTheTargetChangesNothing) {
    EXPECT_EQ(AfterPlaying(30, 50.5F), Medium);
    EXPECT_EQ(AfterPlaying(30, 29.5F), Medium);
}

TEST_F(QualityTest, EachSlowWindowTakesOneStepDownToTheLowest) {
    // Two seconds are too short for a verdict; four more bring one step. The next 30 s would be
    // long enough for further steps, but the level stays at VeryLow.
    EXPECT_EQ(AfterPlaying(2, 20), Medium);
    EXPECT_EQ(AfterPlaying(4, 20), Low);
    EXPECT_EQ(AfterPlaying(30, 20), VeryLow);
    EXPECT_FALSE(Shown->AllowsBlur());
}

TEST_F(QualityTest, ATurnOfDirectionWaitsOutAPause) {
    EXPECT_EQ(AfterPlaying(6, 60), High);
    // After the step up, 21 slow seconds change nothing. The step down comes within the next 8, so
    // the pause is longer than the usual wait.
    EXPECT_EQ(AfterPlaying(21, 20), High);
    EXPECT_EQ(AfterPlaying(8, 20), Medium);
}

} // namespace

} // namespace Duskmere::Testing
