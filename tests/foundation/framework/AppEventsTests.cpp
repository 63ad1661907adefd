/*
 * Boots an engine from a scene file in a temporary folder, restarts it, then pauses, resumes and
 * quits it, counting the events that reach the bus. The recorders subscribe before the first boot,
 * so they see both lives of the boot scene.
 */
#include "foundation/FoundationTypes.h"
#include "foundation/eventbus/EventBus.h"
#include "foundation/framework/appevents/AppEvents.h"
#include "foundation/framework/appevents/AppRestarter.h"
#include "platform/device/Files.h"
#include "support/foundation/FoundationTest.h"
#include "support/platform/TemporaryFolder.h"

namespace Duskmere::Testing {
namespace {

TEST(AppEventsTest, ARestartBootsAgainAndEachAppEventStillComesOnce) {
    const TemporaryFolder assets;
    WriteFileAtomically(assets / "Scenes/Boot.xml", "<Scene><Node><WeyrholtBootController/></Node></Scene>");
    const LogCapture logs;
    Engine engine(std::make_shared<ManualClock>(), std::make_shared<SeededRandom>(1), {assets.Path()});
    RegisterFoundationTypes(engine.Types());
    engine.Services().Bind<EventBus>().As<IEventBus>();
    IEventBus& bus = *engine.Services().Resolve<IEventBus>();
    EventRecorder<GameWillRestart> restarts(bus);
    EventRecorder<WillGoToBackground> pauses(bus);
    EventRecorder<ReturnedFromBackground> returns(bus);
    EventRecorder<GameWillQuit> quits(bus);

    // A handle to the scene of the first boot, which must turn empty when the restart replaces it
    // by another of the same name.
    const Handle firstBoot = &engine.Scenes().LoadScene("Boot", LoadSceneMode::Single);
    engine.Services().Create<DefaultAppRestarter>()->RestartApp();
    // The restart is checked after a frame has run.
    engine.Loop().RunFrame(0.01f);
    EXPECT_EQ(restarts.Events.size(), 1);
    EXPECT_FALSE(firstBoot);
    EXPECT_TRUE(engine.Scenes().FindScene("Boot"));

    // From here on the second boot is in charge. A listener left over from the first would make
    // these counts 2.
    engine.Scenes().NotifyPause(true);
    EXPECT_EQ(pauses.Events.size(), 1);
    EXPECT_EQ(returns.Events.size(), 0);
    engine.Scenes().NotifyPause(false);
    engine.Scenes().NotifyQuit();
    EXPECT_EQ(returns.Events.size(), 1);
    EXPECT_EQ(quits.Events.size(), 1);
}

} // namespace
} // namespace Duskmere::Testing
