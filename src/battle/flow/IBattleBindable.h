#pragma once

#include "battle/model/IBattlePlayer.h"
#include "ui/scenes/BattleRecords.h"

namespace Platform {
class Node;
}

namespace Duskmere {

using SkillChosenCallback = std::function<void(Handle<IBattleSkill>)>;

/// What a battle's flow asks of the scene that shows it.
class IBattleBindable {
public:
    virtual ~IBattleBindable() = default;

    /// The battle advances for as long as this node is active.
    virtual Node& BattleNode() const = 0;
    virtual void AddCharacter(const CharacterId& characterId, TeamType team) = 0;
    virtual void AddEnvironment(const std::string& mapId) = 0;
    /// Fills the main character's menu, without showing it yet.
    virtual void PresentAvailableSkills(const BattleSkills& skills, SkillChosenCallback onChosenSkill) = 0;
    /// Shows the menu.
    virtual void PickSkill() = 0;
    virtual void ShowBattleFinishedPopup(const BattleResult& battleResult, std::function<void()> popupClosed) = 0;
    /// Tells the player that the fight could not go on, and takes the menu away.
    virtual void ShowBattleFailedMessage(std::function<void()> messageClosed) = 0;
};

} // namespace Duskmere
