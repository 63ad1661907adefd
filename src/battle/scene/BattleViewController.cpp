/*
 * Answers the events of a battle by driving the views of the fighters they name. Initialize
 * subscribes to the bus and fills _characters, and the handlers then reach a view through ViewOf.
 * Reactions that take time are returned or awaited as tasks, so their steps play in order. The
 * controller also sends BattleStageEvent back out on the same bus, to mark points such as a hit, a
 * death or a build-up. _isPaused is written by the pause and resume handlers and read in
 * AnnounceAndHold, which holds up the build-up led by the heroine.
 */
#include "battle/scene/BattleViewController.h"

#include "battle/fighters/BattleCharacterView.h"
#include "battle/flow/IBattleController.h"
#include "battle/model/characters/MainBattleCharacter.h"
#include "battle/model/skills/BuildUpBattleSkill.h"
#include "battle/scene/BattleEnvironment.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"

namespace Duskmere {

namespace {

/// The scene goes as soon as the battle is over, which would cut off the fall that decided it.
constexpr float LastFallSeconds = 1.4F;

// The first build-up skill in the list decides, and later ones are not looked at. A character
// without one gets nullopt, which LoadCharacters passes on to its view.
std::optional<BuildUpConfig> GetBuildUpConfig(const BattleSkills& characterSkills) {
    for (const Handle<IBattleSkill>& skill : characterSkills) {
        if (const auto buildUpSkill = skill.As<BuildUpBattleSkill>()) {
            return buildUpSkill->BuildUpConfig();
        }
    }
    return std::nullopt;
}

bool IsHeroine(const Handle<IBattleCharacter>& character) {
    return character->CharacterId() == CharacterConstants::MAIN_CHARACTER_ID;
}

} // namespace

void BattleViewController::Describe(TypeBuilder<BattleViewController>& type) {
    type.Base<Component>();
}

void BattleViewController::Initialize(Handle<IEventBus> eventBus, Handle<IBattleController> battleController) {
    _eventBus = std::move(eventBus);
    _battleController = std::move(battleController);
    Hold(
        _eventBus->Subscribe<SkillBattleEvent, SkillEffectBeginCastEvent, BattleActionAppliedEvent,
                             BattleBuildUpUpdatedEvent, BattleBuildUpUpdatedByMCEvent, BattleStatusEffectActivatedEvent,
                             BattleStatusEffectRemovedEvent, BattleCharacterRevivedEvent, BattleMCUpdatedReviveEvent,
                             BattlePauseEvent, BattleResumeEvent>(this));
    // The arena's parents come from the binder on this same node. Players()[0] goes under the
    // player side and Players()[1] under the enemy side, so the order of the players matters here.
    const EnvironmentController& environment = GetNode().GetComponent<BattleEnvironmentBinder>()->Environment();
    LoadCharacters(_battleController->Players()[0]->Characters(), *environment.PlayerCharactersParent);
    LoadCharacters(_battleController->Players()[1]->Characters(), *environment.EnemyCharactersParent);
}

Task<> BattleViewController::OnEvent(SkillBattleEvent event) {
    // Other skills change nothing here, since only a build-up skill alters the caster's build-up
    // display.
    if (event.BattleSkill.As<BuildUpBattleSkill>()) {
        return ViewOf(event.BattleSkill->Caster()).UpdateBuildUp();
    }
    return {};
}

Task<> BattleViewController::OnEvent(SkillEffectBeginCastEvent event) {
    BattleCharacterViews targets;
    for (const Handle<IBattleCharacter>& target : event.StatusEffect->Targets()) {
        targets.emplace_back(&ViewOf(target));
    }
    return ViewOf(event.StatusEffect->Caster()).ShowSkill(event.BattleSkill, std::move(targets));
}

// The steps run in a fixed order: hit effect, particle, status effect, stage event, health, then
// death. With a HealthDelta of -30 all the steps before death play; with +30 the on-hit effect is
// left out; with 0 the particle is left out too. The event is taken by value, so the coroutine
// still owns it after each await.
Task<> BattleViewController::OnEvent(BattleActionAppliedEvent event) {
    const Handle view = &ViewOf(event.Target);
    const StatusEffect effect = event.BattleActionData->StatusEffect()->StatusEffect();
    if (event.HealthDelta < 0) {
        view->ShowOnHitFX(effect.OnHitEffectFX);
    }
    if (event.HealthDelta != 0) {
        co_await view->ShowAttackParticleForEffect(event.HealthDelta);
    }
    view->ShowEffectFX(effect.EffectFX, effect.EffectFXSpawn);
    co_await Announce(StageOfHit(event));
    co_await view->UpdateHealth(event.HealthDelta);
    // Death is checked after the health update has been awaited, so the view finishes its health
    // change before it is marked dead. The heroine's own fall is announced as a stage of its own.
    if (!event.Target->IsAlive()) {
        view->SetCharacterDead();
        co_await Announce(event.Target.As<MainBattleCharacter>() ? BattleStage::BattleMCDied
                                                                 : BattleStage::BattleUnitKilled);
        // Only a death that ends the battle adds the wait. Other deaths let the battle go on at
        // once.
        if (_battleController->IsBattleOver()) {
            co_await DelaySeconds(LastFallSeconds);
        }
    }
}

Task<> BattleViewController::OnEvent(BattleBuildUpUpdatedEvent event) {
    std::vector<Task<>> buildUps;
    for (const Handle<IBattleCharacter>& character : event.Characters) {
        // The dead are passed over, and the heroine has her own event for this. Each remaining
        // fighter builds up from its own position, and all of them play side by side.
        if (character->IsAlive() && !IsHeroine(character)) {
            BattleCharacterView& view = ViewOf(character);
            buildUps.push_back(StartBuildUp(view, view.GetNode().Position()));
        }
    }
    return WhenAll(std::move(buildUps));
}

Task<> BattleViewController::OnEvent(BattleBuildUpUpdatedByMCEvent event) {
    const auto heroine = std::ranges::find_if(event.Characters, IsHeroine);
    // The end check has to come first, because the iterator may not be dereferenced when the
    // heroine is not among the characters. If she is missing or dead, the build-up starts from the
    // zero vector instead of her position.
    const bool isStanding = heroine != event.Characters.end() && (*heroine)->IsAlive();
    const Vector3 origin = isStanding ? ViewOf(*heroine).GetNode().Position() : Vector3(0);
    std::vector<Task<>> buildUps;
    for (const Handle<IBattleCharacter>& character : event.Characters) {
        if (!IsHeroine(character)) {
            // Each build-up is started before the announcement is awaited, so it keeps playing
            // while a pause holds this loop. With three fighters besides the heroine,
            // BattleStartedBuildUp goes out three times, one after another, and BattleEndedBuildUp
            // once after all three are done.
            buildUps.push_back(StartBuildUp(ViewOf(character), origin));
            co_await AnnounceAndHold(BattleStage::BattleStartedBuildUp);
        }
    }
    co_await WhenAll(std::move(buildUps));
    co_await AnnounceAndHold(BattleStage::BattleEndedBuildUp);
}

Task<> BattleViewController::OnEvent(BattleStatusEffectActivatedEvent event) {
    for (const Handle<IBattleCharacter>& target : event.Targets) {
        ViewOf(target).ActivateStatusEffect(event.StatusEffect->StatusEffect().EffectType);
    }
    return {};
}

Task<> BattleViewController::OnEvent(BattleStatusEffectRemovedEvent event) {
    for (const Handle<IBattleCharacter>& target : event.Targets) {
        ViewOf(target).RemoveStatusEffect(event.StatusEffect->StatusEffect().EffectType);
    }
    return {};
}

Task<> BattleViewController::OnEvent(BattleCharacterRevivedEvent event) {
    // The energy is used up on screen first, and the revival starts only when that has finished.
    co_await ViewOf(event.MainBattleCharacter).ConsumeReviveEnergy();
    co_await ViewOf(event.MainBattleCharacter).ReviveCharacter();
}

Task<> BattleViewController::OnEvent(BattleMCUpdatedReviveEvent event) {
    return ViewOf(event.MainBattleCharacter).UpdateReviveCooldown();
}

Task<> BattleViewController::OnEvent(BattlePauseEvent) {
    _isPaused = true;
    return {};
}

Task<> BattleViewController::OnEvent(BattleResumeEvent) {
    _isPaused = false;
    return {};
}

// Views and characters are paired by index, so the views below the parent must stand in the order
// of the player's characters. A differing count throws before anything is paired, which also keeps
// the loop from indexing past the end.
void BattleViewController::LoadCharacters(const BattleCharacters& characters, const Node& parent) {
    const BattleCharacterViews views = parent.GetComponentsInChildren<BattleCharacterView>();
    if (views.size() != characters.size()) {
        throw InvalidOperationError("The number of view objects does not match the number of characters");
    }
    for (std::size_t index = 0; index < views.size(); ++index) {
        _characters[characters[index]] = views[index];
        views[index]->Initialize(characters[index], GetBuildUpConfig(characters[index]->Skills()));
    }
}

// A character that was never loaded throws with its name, so callers can use the reference without
// a check.
BattleCharacterView& BattleViewController::ViewOf(const Handle<IBattleCharacter>& character) const {
    const auto found = _characters.find(character);
    if (found == _characters.end()) {
        throw KeyNotFoundError(Format("The fighter {0} has no view", character->ToString()));
    }
    return *found->second;
}

BattleStage BattleViewController::StageOfHit(const BattleActionAppliedEvent& event) const {
    // This test comes before the one for the heroine, so a hit on her from her own side is
    // BattleSkillHitAlly and not BattleSkillHitMC.
    if (_battleController->IsAlly(event.Target->CharacterId()) &&
        _battleController->IsAlly(event.Caster->CharacterId())) {
        return BattleStage::BattleSkillHitAlly;
    }
    return IsHeroine(event.Target) ? BattleStage::BattleSkillHitMC : BattleStage::BattleSkillHitEnemy;
}

/// It is awaited only later, so it has to stop with the scene by itself.
Task<> BattleViewController::StartBuildUp(BattleCharacterView& view, Vector3 origin) {
    Task<> buildUp = view.UpdateBuildUp(origin);
    RunUntilDestroyed(buildUp);
    return buildUp;
}

Task<> BattleViewController::Announce(BattleStage stage) {
    return _eventBus->Dispatch(BattleStageEvent{.Stage = stage});
}

Task<> BattleViewController::AnnounceAndHold(BattleStage stage) {
    co_await Announce(stage);
    // The flag is read after the announcement has been awaited, so a pause that begins during it
    // holds too. The loop looks again once a frame until the resume event clears the flag.
    while (_isPaused) {
        co_await NextFrame();
    }
}

} // namespace Duskmere
