/*
 * Registers a console command that opens the campaign debug panel, and builds the rows which that
 * panel shows. The service adds the command as it is constructed and takes it away when disposed.
 * Separately, a mission row looks up its action ids through the action service and makes one child
 * row per id, pairing the action's description with a command that plays it.
 */
#include "story/screens/CampaignServiceCheats.h"

#include "foundation/game/console/IGameConsoleService.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"
#include "story/missions/catalogue/MissionData.h"
#include "ui/navigation/IScreensNavigationService.h"
#include "world/actions/ISimActionService.h"

namespace Duskmere {

namespace {

// Adding and removing both go by this name, so they must keep sharing the one constant.
constexpr char CheatPanelCommand[] = "missions_cheat_panel";

} // namespace

CampaignServiceCheats::CampaignServiceCheats(Handle<IGameConsoleService> consoleService,
                                             Handle<IScreensNavigationService> screensNavigationService)
    : _consoleService(std::move(consoleService)), _screensNavigationService(std::move(screensNavigationService)) {
    AddCheats();
}

void CampaignServiceCheats::AddCheats() {
    // The callback holds its own copy of the navigation handle instead of `this`, so it does not
    // reach back into this object when the command runs. The string argument is ignored.
    const auto openPanel = [navigation = _screensNavigationService](const std::string&) {
        navigation->PushView(GlobalStrings::Views::CheatCampaignView, ScreenEnterAnimationType::None);
    };
    _consoleService->AddCheatCommand(CheatPanelCommand, openPanel, "Open campaign cheat panel", CheatPanelCommand);
}

void CampaignServiceCheats::RemoveCheats() {
    _consoleService->RemoveCheatCommand(CheatPanelCommand);
}

CheatPanelUniqueActionBindable::CheatPanelUniqueActionBindable(std::string uniqueActionName,
                                                               std::shared_ptr<ICommand> enterToStoryTelling) {
    UniqueActionName = std::move(uniqueActionName);
    EnterToStoryTelling = std::move(enterToStoryTelling);
}

void CheatPanelUniqueActionBindable::Describe(TypeBuilder<CheatPanelUniqueActionBindable>& type) {
    using Self = CheatPanelUniqueActionBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::UniqueActionName, &Self::EnterToStoryTelling>();
}

CheatPanelMissionBindable::CheatPanelMissionBindable(const MissionData& mission,
                                                     const std::vector<SimActionId>& actionIds,
                                                     const Handle<ISimActionService>& simActionService) {
    Name = mission.Name;
    // Rows follow the order of `actionIds`, and a repeated id gives a repeated row; an empty list
    // adds none.
    for (const SimActionId& id : actionIds) {
        const auto action = simActionService->GetActionData(id);
        // Captured by value, because the command can run long after this constructor's reference
        // parameters have ended.
        const auto play = [simActionService, action] {
            return simActionService->PlaySimAction(action->ActionId, action->LocationId,
                                                   ISimActionService::OwnEnergyCost, nullptr);
        };
        UniqueActions->Add(
            std::make_shared<CheatPanelUniqueActionBindable>(action->Description, MakeCommand(this, play)));
    }
}

void CheatPanelMissionBindable::Describe(TypeBuilder<CheatPanelMissionBindable>& type) {
    type.Base<BindableObject>();
    type.Properties<&CheatPanelMissionBindable::Name, &CheatPanelMissionBindable::UniqueActions>();
}

} // namespace Duskmere
