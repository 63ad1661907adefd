#pragma once

#include "battle/config/BattlesConfig.h"
#include "battle/flow/BattleController.h"
#include "battle/model/IBattleSkill.h"
#include "platform/scene/Node.h"
#include "support/foundation/FoundationTest.h"

namespace Duskmere::Testing {

using Team = std::vector<BattleCharacterDefinition>;
using Outcome = BattleResult::BattleOutcome;

inline BattleCharacterDefinition Fighter(const char* id, int level = 1) {
    return {CharacterId(id), level};
}

/// A battle without views. Its player takes the first skill offered, and closes the popup and the message of a failed
/// battle at once, unless told otherwise.
class HeadlessBattle final : public Object, public IBattleBindable {
public:
    /// Gives the skill to pick; an empty handle leaves the menu open.
    std::function<Handle<IBattleSkill>(const BattleSkills&)> Choose = [](const auto& offer) { return offer.front(); };
    bool ClosesPopup = true;

    std::shared_ptr<BattleController> Controller;
    std::vector<std::string> Shown;
    BattleSkills Offer;
    int MenusShown = 0;
    std::function<void()> PopupClosed;
    int FailureMessages = 0;
    bool ClosesMessage = true;
    std::function<void()> MessageClosed;
    std::optional<BattleResult> Result;

    HeadlessBattle(Node& stage, BattleSetup setup, Handle<IClock> clock);
    ~HeadlessBattle() override;

    Handle<IBattleCharacter> Ally(int place) const { return Controller->Players()[0]->Characters().at(place); }
    Handle<IBattleCharacter> Enemy(int place) const { return Controller->Players()[1]->Characters().at(place); }

private:
    Node& BattleNode() const override { return *_node; }
    void AddCharacter(const CharacterId& characterId, TeamType team) override;
    void AddEnvironment(const std::string& mapId) override { Shown.push_back(mapId); }
    void PresentAvailableSkills(const BattleSkills& skills, SkillChosenCallback onChosenSkill) override;
    void PickSkill() override;
    void ShowBattleFinishedPopup(const BattleResult&, std::function<void()> popupClosed) override;
    void ShowBattleFailedMessage(std::function<void()> messageClosed) override;

    Handle<Node> _node;
    SkillChosenCallback _onChosenSkill;
};

/// The game's characters, skills and battles, logged in.
class BattleTest : public FoundationTest {
protected:
    BattleTest();

    BattleSetup SetupOf(const char* battleId, Team team, std::uint32_t seed = 1);
    std::shared_ptr<HeadlessBattle> Begin(BattleSetup setup);
    /// Runs frames until the condition holds, and throws after two minutes of game time.
    void PlayUntil(const std::function<bool()>& condition);
    BattleResult Finish(const HeadlessBattle& battle);

    Handle<ISkillsService> Skills;
    Handle<ICharactersService> Characters;
    Handle<IBattlesConfig> Battles;
};

} // namespace Duskmere::Testing
