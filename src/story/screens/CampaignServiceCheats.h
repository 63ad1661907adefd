#pragma once

#include "databinding/Bindables.h"
#include "foundation/game/ids/StoryIds.h"
#include "platform/container/Roles.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IGameConsoleService;
class IScreensNavigationService;
class ISimActionService;
class MissionData;

/// The console command that opens the campaign's debug panel. No installer binds it, so players never get it.
class CampaignServiceCheats final : public Object, public IDisposable {
public:
    CampaignServiceCheats(Handle<IGameConsoleService> consoleService,
                          Handle<IScreensNavigationService> screensNavigationService);

    void AddCheats();
    void RemoveCheats();
    void Dispose() override { RemoveCheats(); }

private:
    Handle<IGameConsoleService> _consoleService;
    Handle<IScreensNavigationService> _screensNavigationService;
};

/// A row of the debug panel that plays one action.
class CheatPanelUniqueActionBindable final : public BindableObject {
public:
    CheatPanelUniqueActionBindable(std::string uniqueActionName, std::shared_ptr<ICommand> enterToStoryTelling);

    Property<std::string> UniqueActionName{this, "UniqueActionName"};
    CommandProperty EnterToStoryTelling{this, "EnterToStoryTelling"};

    static void Describe(TypeBuilder<CheatPanelUniqueActionBindable>& type);
};

/// A mission in the debug panel, any of whose actions can be played out of turn.
class CheatPanelMissionBindable final : public BindableObject {
public:
    CheatPanelMissionBindable(const MissionData& mission, const std::vector<SimActionId>& actionIds,
                              const Handle<ISimActionService>& simActionService);

    Property<std::string> Name{this, "Name"};
    ListProperty<std::shared_ptr<CheatPanelUniqueActionBindable>> UniqueActions{this, "UniqueActions"};

    static void Describe(TypeBuilder<CheatPanelMissionBindable>& type);
};

} // namespace Duskmere
