/*
 * Plays one story up to its battle and checks what a win, a loss or a cancelled selection makes of
 * it. The staged battle fights nothing: it keeps the id, team and callback it is started with, and
 * a test decides the outcome by calling that callback. The fixture puts this battle, two bare
 * screens and a short flowchart in place of the game's assets and then begins the story, so that a
 * test's body starts at the character selection.
 */
#include "app/story/StoryTest.h"
#include "battle/selection/CharacterSelectionViewModelData.h"
#include "platform/Engine.h"
#include "platform/reflection/TypeRegistry.h"
#include "ui/screens/StaticScreenViewModel.h"

namespace Duskmere::Testing {
namespace {

using Outcome = BattleResult::BattleOutcome;

/// A battle that ends as the test says.
struct StagedBattle final : Component, IBattleStarter {
    void Initialize(BattleId battleId, std::optional<SimActionId>,
                    std::vector<BattleCharacterDefinition> playerCharacters, BattleEndedCallback battleEnded) override {
        Id = std::move(battleId);
        Team = std::move(playerCharacters);
        End = std::move(battleEnded);
    }

    void GiveUpOnFailedStart(const std::exception_ptr& failure) override { GivenUp = failure; }
    std::exception_ptr GivenUp;
    BattleId Id;
    std::vector<BattleCharacterDefinition> Team;
    BattleEndedCallback End;
};

class StartCombat : public StoryTest {
protected:
    StartCombat() {
        // The earlier adjustment is captured and still runs first, so this one adds to it. The
        // type has to be registered because the battle scene below names StagedBattle as an
        // element.
        Options.Adjust = [before = Options.Adjust](Engine& engine) {
            if (before) {
                before(engine);
            }
            engine.Types().Add<StagedBattle>();
        };
        ReplaceAsset("Scenes/Battle", R"(<Scene><Node><SceneContext parent="UI"/><StagedBattle/></Node></Scene>)");
        for (const std::string view : {"CharacterSelectionView", "ContactListView"}) {
            ReplaceAsset("UI/Views/" + view, "<Node><StaticScreenViewModel/></Node>");
        }
        ReplaceAsset("Narrative/Missions/Bellringer/Chapter1/MothsToAFlame/MothHunt", R"(<Flowchart>
            <BooleanVariable key="WentOn"/>
            <Block name="Start"><StartCombat continuationBlock="Won"/><SetVariable key="WentOn" value="true"/></Block>
            <Block name="Won"><Say character="Quenna">We won.</Say><EndStory/></Block></Flowchart>)");
        // Comes last, since beginning the story opens the game, and assets have to be replaced
        // before that.
        Begin("MothHunt");
    }

    CharacterSelectionViewModelData& Selection() {
        const auto screen = Get<SceneManager>().FindNode("ViewsLayer")->GetComponentInChildren<StaticScreenViewModel>();
        return *screen->GetScreenData<CharacterSelectionViewModelData>();
    }

    void Fight(Outcome outcome) {
        Selection().CharactersSelected({{CharacterId("MainHeroine"), 1}, {CharacterId("Quenna"), 2}});
        Play("run 0.2");
        const StagedBattle& battle = InScene<StagedBattle>();
        EXPECT_EQ(battle.Id.Name(), "Battle_Moths");
        // Index 1 is Quenna, who was selected second and at level 2, so the selection's order and
        // levels must reach the battle unchanged.
        EXPECT_EQ(battle.Team.at(1).Level, 2);
        EXPECT_FALSE(Teller().IsActiveAndEnabled());
        battle.End({.Outcome = outcome});
    }
};

TEST_F(StartCombat, AWinRunsTheRestOfTheBlockAndTheContinuation) {
    Fight(Outcome::Win);
    Play("wait We won.");
    // The command after StartCombat sets this, so a win has to finish the first block as well as
    // run Won.
    EXPECT_TRUE(Script().GetVariable<BooleanVariable>("WentOn").Get());
    Play("until FullRewardListView");
    EXPECT_EQ(StoriesCompleted, 1);
}

TEST_F(StartCombat, ALossAbortsTheStoryAndOpensTheContacts) {
    Fight(Outcome::Lose);
    EXPECT_EQ(Play("run 1\nstate")["views"].back(), "ContactListView");
    EXPECT_EQ(StoriesCompleted, 0);
}

TEST_F(StartCombat, BackingOutOfTheSelectionAbortsTheStory) {
    Selection().SelectionCanceled();
    EXPECT_EQ(Play("run 1\nstate")["scene"], "Game");
    EXPECT_EQ(StoriesCompleted, 0);
}

} // namespace
} // namespace Duskmere::Testing
