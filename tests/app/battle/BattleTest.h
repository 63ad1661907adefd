/*
 * Brings a test from the hub into the fight with the moths and lets it follow the battle through
 * events. MeetTheMoths subscribes the witness and begins the story, Fight picks the team and
 * enters, and FightUntil plays on until the witness has noted a stage. Stats are set before all
 * this, because they are edits to the content a new player starts from.
 */
#pragma once

#include "app/story/StoryTest.h"
#include "battle/BattleEvents.h"
#include "battle/hud/BattleStatusBarsBindable.h"
#include "characters/catalogue/ICharactersService.h"
#include "foundation/eventbus/IEventBus.h"

namespace Duskmere::Testing {

/// Notes what the tutorials and the analytics would hear of a battle.
struct BattleWitness final : Object, IEventListener<BattleStageEvent>, IEventListener<BattleStartedEvent> {
    Task<> OnEvent(BattleStageEvent event) override {
        Stages.push_back(event.Stage);
        // An empty PauseAt equals no stage, so by default nothing is paused. Bus must be set
        // before the first event, which MeetTheMoths sees to.
        return event.Stage == PauseAt ? Bus->Dispatch(BattlePauseEvent{}) : Task<>{};
    }
    Task<> OnEvent(BattleStartedEvent event) override {
        for (const BattleCharacterDefinition& fighter : event.Characters) {
            // Names add up over several battles in one test.
            Team.push_back(fighter.CharacterId.Name());
        }
        return {};
    }
    long Count(BattleStage stage) const { return std::ranges::count(Stages, stage); }

    Handle<IEventBus> Bus;
    std::optional<BattleStage> PauseAt;
    std::vector<BattleStage> Stages;
    std::vector<std::string> Team;
};

/// The whole game, at the fight with the moths.
class BattleTest : public StoryTest {
protected:
    void SkipTheTalk() {
        // The win's block is reached as the continuation of the combat, so its line tells the
        // scripts that the battle was won.
        ReplaceAsset("Narrative/Missions/Bellringer/Chapter1/MothsToAFlame/MothHunt", R"(<Flowchart>
            <Block name="Start"><StartCombat continuationBlock="Won"/></Block>
            <Block name="Won"><Say character="Quenna">We won.</Say><EndStory/></Block></Flowchart>)");
    }

    /// A new player starts with the base stats of "Characters", so both change together.
    void SetStat(const char* character, const char* stat, int amount) {
        EditContent("new-player.json", [=](Json& player) {
            player["CharacterServiceUserData"][character]["m_Stats"][stat]["Amount"] = amount;
        });
        EditContent("config/Characters.json", [=](Json& rows) {
            for (Json& row : rows) {
                if (row["_CharacterID"] == character) {
                    row[fmt::format("_Combat_BaseStat_{}", stat)] = amount;
                }
            }
        });
    }

    void MeetTheMoths() {
        OpenHub();
        Witness->Bus = &Get<IEventBus>();
        _listening = Witness->Bus->Subscribe<BattleStageEvent, BattleStartedEvent>(Witness.get());
        // Read before the story begins, so that any cost of the battle shows up as a difference.
        EnergyBefore = Held("Energy");
        Begin("MothHunt");
        Play("until ChooseTeam");
    }

    // An empty list sends the heroine alone. Returns at the first choice of a skill.
    void Fight(std::initializer_list<const char*> friends) {
        Play("tap ChooseTeam");
        for (const char* name : friends) {
            Play(Format("tap AddFighter\ntap {0}", name));
        }
        Play("tap ConfirmTeam\ntap Fight\nwait Skill1");
    }

    /// Takes the first skill whenever there is a choice.
    void FightUntil(BattleStage stage) {
        for (int beats = 0; Witness->Count(stage) == 0; ++beats) {
            // Gives up after 3000 beats of 6 frames, 18000 frames in all. The assertion leaves
            // this function only, and the test body runs on.
            ASSERT_LT(beats, 3000) << "The battle never came to that";
            if (Get<SceneManager>().FindComponent<MenuDialog>()) {
                Play("tap Skill1");
            }
            RunFrames(6);
        }
    }

    /// The party first, then the enemies.
    BattleStatusBarsBindable& Bars(std::size_t fighter) {
        // Hidden bars are included so that a fighter's index does not shift when a bar is switched
        // off.
        return *Get<SceneManager>()
                    .FindNode("Battle")
                    ->GetComponentsInChildren<BattleStatusBarsBindable>(Inactive::Include)
                    .at(fighter);
    }

    std::shared_ptr<BattleWitness> Witness = std::make_shared<BattleWitness>();
    int EnergyBefore = 0;

private:
    Subscription _listening;
};

} // namespace Duskmere::Testing
