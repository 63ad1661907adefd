#pragma once

#include "battle/BattleEvents.h"
#include "battle/model/BattleModelEvents.h"
#include "foundation/eventbus/IEventBus.h"
#include "platform/scene/Component.h"

namespace Duskmere {

class BattleCharacterView;
class IBattleController;

/// Turns what a battle reports into what the player sees. It pairs each fighter with its view, and keeps the battle
/// waiting for as long as a reaction plays.
class BattleViewController final : public Component,
                                   IEventListener<SkillBattleEvent>,
                                   IEventListener<SkillEffectBeginCastEvent>,
                                   IEventListener<BattleActionAppliedEvent>,
                                   IEventListener<BattleBuildUpUpdatedEvent>,
                                   IEventListener<BattleBuildUpUpdatedByMCEvent>,
                                   IEventListener<BattleStatusEffectActivatedEvent>,
                                   IEventListener<BattleStatusEffectRemovedEvent>,
                                   IEventListener<BattleCharacterRevivedEvent>,
                                   IEventListener<BattleMCUpdatedReviveEvent>,
                                   IEventListener<BattlePauseEvent>,
                                   IEventListener<BattleResumeEvent> {
public:
    static void Describe(TypeBuilder<BattleViewController>& type);

    /// The arena, with a view for each fighter, has to lie below this node by now. A failure is left to the battle,
    /// which logs it.
    void Initialize(Handle<IEventBus> eventBus, Handle<IBattleController> battleController);

private:
    Task<> OnEvent(SkillBattleEvent event) override;
    Task<> OnEvent(SkillEffectBeginCastEvent event) override;
    Task<> OnEvent(BattleActionAppliedEvent event) override;
    Task<> OnEvent(BattleBuildUpUpdatedEvent event) override;
    Task<> OnEvent(BattleBuildUpUpdatedByMCEvent event) override;
    Task<> OnEvent(BattleStatusEffectActivatedEvent event) override;
    Task<> OnEvent(BattleStatusEffectRemovedEvent event) override;
    Task<> OnEvent(BattleCharacterRevivedEvent event) override;
    Task<> OnEvent(BattleMCUpdatedReviveEvent event) override;
    Task<> OnEvent(BattlePauseEvent event) override;
    Task<> OnEvent(BattleResumeEvent event) override;

    void LoadCharacters(const BattleCharacters& characters, const Node& parent);
    BattleCharacterView& ViewOf(const Handle<IBattleCharacter>& character) const;
    BattleStage StageOfHit(const BattleActionAppliedEvent& event) const;
    Task<> StartBuildUp(BattleCharacterView& view, Vector3 origin);
    Task<> Announce(BattleStage stage);
    Task<> AnnounceAndHold(BattleStage stage);

    Handle<IEventBus> _eventBus;
    Handle<IBattleController> _battleController;
    std::unordered_map<Handle<IBattleCharacter>, Handle<BattleCharacterView>> _characters;
    bool _isPaused = false;
};

} // namespace Duskmere
