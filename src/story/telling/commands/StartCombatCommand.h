#pragma once

#include "story/telling/commands/StoryCommand.h"

namespace Duskmere {

class IScreensNavigationService;
class MainHubInitialViewSetter;
class SceneLoader;

/// Has the player pick a team and fight the story's battle. A win runs both the rest of its block and the continuation;
/// anything else ends the story as aborted, and so does an arena that cannot open.
class StartCombatCommand final : public StoryCommand {
public:
    static void Describe(TypeBuilder<StartCombatCommand>& type);

    std::vector<std::string> GetConnectedBlocks() const override { return {_continuationBlock}; }

private:
    void OnEnter() override;

    void OnCharactersSelected(std::vector<BattleCharacterDefinition> team);
    Task<> SwitchToBattle(std::vector<BattleCharacterDefinition> team);
    void OnBattleFinished(const BattleResult& result);

    std::string _continuationBlock;
    Injected<SceneLoader> _sceneLoader;
    Injected<IScreensNavigationService> _screensNavigationService;
    Injected<MainHubInitialViewSetter> _mainHubInitialViewSetter;

    BattleId _battleId;
};

} // namespace Duskmere
