/*
 * Measures in frames how long the health bar takes to follow a hit, and compares that with the
 * pace set in BattleViewConfig. The fixture binds one config object and the tests change it in
 * place before creating new bars.
 */
#include "battle/BattleTypes.h"
#include "battle/config/BattleViewConfig.h"
#include "battle/hud/BattleStatusBarsBindable.h"
#include "platform/animation/tweens/Tweener.h"
#include "support/platform/EngineTest.h"

namespace Duskmere::Testing {
namespace {

using namespace Platform::Testing;

/// The bars over a fighter, at the pace that the battle's settings give them.
class BattlePaceTest : public EngineTest {
protected:
    BattlePaceTest() {
        RegisterBattleTypes(Types());
        Services().Bind<Tweener>();
        Services().BindInstance(Pace);
    }

    /// How long the health bar takes to follow a hit.
    float SecondsToShowAHit() {
        auto& bars = *Instantiate("<Node><BattleStatusBarsBindable/></Node>").GetComponent<BattleStatusBarsBindable>();
        bars.SetInitialHealth(100);
        // Takes 40 from 100, hence the 60 expected once the task is complete.
        const Task<> shown = bars.UpdateHealth(-40);
        int frames = 0;
        for (; !shown.IsCompleted(); ++frames) {
            RunFrames();
        }
        EXPECT_EQ(bars.CurrentHealth.Get(), 60);
        // A frame is a sixtieth of a second, so 30 frames make 0.5.
        return static_cast<float>(frames) / 60;
    }

    std::shared_ptr<BattleViewConfig> Pace = std::make_shared<BattleViewConfig>();
};

TEST_F(BattlePaceTest, TheBarsMoveAtTheirOwnMultiplier) {
    // The time is 0.5 divided by the multiplier: 0.25 at 2, and 1 at 0.5.
    const std::pair<float, float> secondsAtMultiplier[] = {{1, 0.5F}, {2, 0.25F}, {0.5F, 1}};
    for (const auto [multiplier, seconds] : secondsAtMultiplier) {
        Pace->StatusBarsAnimationSpeedMultiplier = multiplier;
        // A different multiplier as a decoy: if the bars followed it, they would need about 0.17
        // seconds in every round.
        Pace->ParticleSpeedMultiplier = 3;
        EXPECT_NEAR(SecondsToShowAHit(), seconds, 2.0F / 60) << "at " << multiplier;
    }
}

} // namespace
} // namespace Duskmere::Testing
