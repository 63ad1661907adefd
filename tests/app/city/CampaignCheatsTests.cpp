/*
 * Drives the campaign cheat panel inside the running game. A console that keeps its commands by
 * name stands in for the real one, so the test can call the registered command directly. The panel
 * that opens is then handed one mission and one of its steps, and playing that step has to lead
 * into dialog.
 */
#include "CityTest.h"
#include "databinding/contexts/DataContext.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/catalogue/MissionData.h"
#include "story/screens/CampaignServiceCheats.h"
#include "support/foundation/CommandKeepingConsole.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "ui/screens/ViewModelBase.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere::Testing {
namespace {

using CampaignCheats = CityTest;

TEST_F(CampaignCheats, TheCommandOpensAPanelThatPlaysAnyStep) {
    OpenHub();
    Container& services = Get<SceneManager>().FindNode("MainHubView")->GetContainer();
    const auto console = std::make_shared<CommandKeepingConsole>();
    const auto cheats = std::make_shared<CampaignServiceCheats>(console, services.Resolve<IScreensNavigationService>());
    console->Commands.at("missions_cheat_panel")("");
    Play("wait Campaign cheats");
    // Disposing takes the command back off the console, but the panel already on screen outlives
    // the cheats and is used below.
    cheats->Dispose();
    EXPECT_TRUE(console->Commands.empty());

    const auto mission = Get<ICampaignService>().GetMissionData(MissionId("ThirteenOClock", StoryType::MAIN));
    const auto panel = Get<SceneManager>().FindNode("CheatCampaignView")->GetComponentInChildren<ViewModelBase>();
    // Replaces the panel's data source with a single mission, so the texts awaited next must come
    // from this bindable.
    panel->GetNode().GetComponent<DataContext>()->SetSource(
        Box(services.Create<CheatPanelMissionBindable>(*mission, mission->GetUniqueActionId())));
    Play(R"(wait Thirteen O'Clock
            wait Get bread and answers
            tap Wind Odile's watch
            wait SayDialog)");
}

} // namespace
} // namespace Duskmere::Testing
