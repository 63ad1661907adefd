/*
 * Turns what happens to one fighter into animation triggers, pooled effects, tweens and bar
 * updates, with tasks that the caller can await. The factory attaches the view and sets its id;
 * `Initialize` must follow before the view is used, as it finds the animator and builds the pool
 * and the bars. A cast sets a trigger and waits on `_playingSkill`, which is cleared by the clip's
 * end event or once the effects sent to the targets have landed. Effects come from the fighter's
 * own pool and return to it, until the node's destruction disposes of the pool.
 */
#include "battle/fighters/BattleCharacterView.h"

#include "battle/config/BattleViewConfig.h"
#include "battle/effects/AttackResultParticle.h"
#include "battle/effects/EffectComponents.h"
#include "battle/effects/SkillsEffectsPool.h"
#include "battle/fighters/BattleAnimationEventsReceiver.h"
#include "battle/hud/BattleStatusBarsBindable.h"
#include "battle/model/IBattleSkill.h"
#include "battle/model/characters/MainBattleCharacter.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/icons/CharacterParticleSpawners.h"
#include "databinding/contexts/DataContext.h"
#include "platform/animation/animator/Animator.h"
#include "platform/animation/tweens/Tweener.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Waits.h"
#include "ui/effects/CharacterFadeController.h"
#include "ui/loading/IBattleAssetsLoader.h"

namespace Duskmere {

namespace {

constexpr char IdleTrigger[] = "Idle";
constexpr char OnHitTrigger[] = "OnHit";
constexpr char OnDieTrigger[] = "OnDie";
constexpr char OnReviveTrigger[] = "OnRevive";
constexpr char BuildUpTransitionFxName[] = "BuildUpTransition";

// In seconds.
constexpr float BuildUpDuration = 1;
constexpr float BriefEffectDuration = 0.5F;
constexpr float PauseAfterLanding = 0.1F;
constexpr float ReviveDuration = 1;
/// A clip that sends no event must not hold the battle for ever.
constexpr float LongestCast = 10;

} // namespace

void BattleCharacterView::Describe(TypeBuilder<BattleCharacterView>& type) {
    using Self = BattleCharacterView;
    type.Base<Component>();
    type.Inject<&Self::_battleAssetsLoader, &Self::_instantiator, &Self::_charactersService, &Self::_battleViewConfig,
                &Self::_tweener>();
}

void BattleCharacterView::Initialize(Handle<IBattleCharacter> battleCharacter,
                                     std::optional<BuildUpConfig> buildUpConfig) {
    _battleCharacter = std::move(battleCharacter);
    _buildUpConfig = buildUpConfig;
    _animator = GetNode().GetComponent<Animator>();
    // The main character does not dissolve: her `_fadeController` stays null, and
    // `SetCharacterDead` makes the same distinction before using it.
    if (!MainCharacter()) {
        _fadeController = &GetNode().AddComponent<CharacterFadeController>();
        _fadeController->SetDuration(_battleViewConfig->DeathDissolveDuration);
    }
    _particleSpawners = GetNode().GetComponent<CharacterParticleSpawners>();
    RegisterAnimationEvents();
    InitializeFXPools();
    InitializeBars();
}

Node& BattleCharacterView::HitPoint() const {
    return *_particleSpawners->HitPoint;
}

Task<> BattleCharacterView::ShowSkill(Handle<IBattleSkill> skill, BattleCharacterViews targets) {
    if (_isDown) {
        co_return;
    }
    Log::Debug(Format("Using skill {0} by {1}", skill->ToString(), CharacterId));
    _playingSkill = true;
    const ComboSkill* comboHalf = skill->AsComboHalf();
    // A combo half uses the trigger named after its base skill, while the effects still come from
    // its own `Skill()`.
    TriggerAnimation((comboHalf ? comboHalf->BaseSkillId : skill->SkillId()).Name());
    // Stored before the first wait, because the clip's event reads it from here. The number tells
    // casts apart: once cast 2 has begun, a late landing from cast 1 carries 1 and leaves
    // `_playingSkill` alone.
    _queuedViewData = {skill, std::move(targets), ++_castsBegun};
    const Handle<Node> castFX = SpawnFX(skill->Skill()->CastFX, GetNode());
    // Checked once a frame. If neither the clip nor a landing ends the cast, the wait gives up
    // after ten seconds.
    for (float waited = 0; _playingSkill && waited < LongestCast; waited += DeltaTime()) {
        co_await NextFrame();
    }
    RecycleFX(castFX);
}

void BattleCharacterView::ShowOnHitFX(const std::string& fxName) {
    ShowBriefly(fxName, HitPoint());
    // Plays even when the effect has no name, so such a hit still shows.
    TriggerAnimation(OnHitTrigger);
}

void BattleCharacterView::ShowEffectFX(const std::string& fxName, EffectFXSpawn fxSpawn) {
    if (fxName.empty()) {
        return;
    }
    if (fxSpawn != EffectFXSpawn::Floor && fxSpawn != EffectFXSpawn::Chest) {
        throw ArgumentError(Format("Spawn point '{0}' not supported", Box(fxSpawn).ToString()));
    }
    ShowBriefly(fxName, fxSpawn == EffectFXSpawn::Floor ? GetNode() : HitPoint());
}

Task<> BattleCharacterView::ShowAttackParticleForEffect(int healthDelta) {
    // A hidden fighter gets no number, and the task ends at once instead of waiting for an
    // animation.
    if (!GetNode().IsActiveInHierarchy()) {
        co_return;
    }
    Node& number = _battleAssetsLoader->LoadAttackResultParticle(&GetNode());
    number.SetPosition(HitPoint().Position());
    const auto result = std::make_shared<AttackResultParticleBindable>(
        healthDelta, &RequireComponent<AttackResultParticleMover>(number));
    RequireComponent<DataContext>(number).SetSource(Box(result));
    co_await result->RunAnimation();
}

Task<> BattleCharacterView::UpdateHealth(int healthDelta) {
    return _statusBars->UpdateHealth(healthDelta);
}

Task<> BattleCharacterView::UpdateBuildUp() {
    return _statusBars->UpdateBuildBar(_battleCharacter->AccumulatedBuildUp());
}

Task<> BattleCharacterView::UpdateBuildUp(Vector3 origin) {
    if (_buildUpConfig) {
        co_await ShowBuildUpFX(origin);
        co_await UpdateBuildUp();
    }
}

void BattleCharacterView::ActivateStatusEffect(EffectType effectType) {
    // Two effects of one type count 1, then 2, and the icon is switched on at 1 only. Removing one
    // leaves 1, and the icon stays until the count reaches 0.
    if (++_activeStatusEffects[effectType] == 1) {
        _statusBars->ActivateStatusEffect(effectType);
    }
}

void BattleCharacterView::RemoveStatusEffect(EffectType effectType) {
    // A removal without a matching activation gives -1, which also clears the entry, so the next
    // activation starts from 1 again.
    if (--_activeStatusEffects[effectType] <= 0) {
        _activeStatusEffects.erase(effectType);
        _statusBars->RemoveStatusEffect(effectType);
    }
}

void BattleCharacterView::SetCharacterDead() {
    if (std::exchange(_isDown, true)) {
        return;
    }
    TriggerAnimation(OnDieTrigger);
    if (const auto heroine = MainCharacter()) {
        _statusBars->ToggleCooldown(true);
        _statusBars->SetReviveCooldownValues({0, heroine->DeathCooldown()});
    } else {
        _fadeController->FadeOut();
    }
}

// For the main character only, as `MainCharacter()` is null for others. With 4 turns counted and a
// cooldown of 3, the bar is given 4 while the values read 3 of 3.
Task<> BattleCharacterView::UpdateReviveCooldown() {
    const int counted = MainCharacter()->TurnsInCooldown();
    const int cooldown = MainCharacter()->DeathCooldown();
    co_await _statusBars->UpdateBuildBar(counted);
    _statusBars->SetReviveCooldownValues({std::min(counted, cooldown), cooldown});
}

Task<> BattleCharacterView::ConsumeReviveEnergy() {
    return _statusBars->UpdateBuildBar(0);
}

Task<> BattleCharacterView::ReviveCharacter() {
    if (MainCharacter()) {
        co_await _statusBars->UpdateBuildBar(0);
        _statusBars->ToggleCooldown(false);
    }
    // This is a change and not a level, so passing the whole health relies on the bar standing at
    // zero after the fall.
    co_await UpdateHealth(_battleCharacter->Health());
    // Until here `ShowSkill` ignores the fighter; clearing the flag also lets a later death be
    // shown.
    _isDown = false;
    TriggerAnimation(OnReviveTrigger);
    co_await DelaySeconds(ReviveDuration);
}

/// The pool destroys the effects that are still out, and their tweens end with them.
void BattleCharacterView::OnDestroy() {
    // The member is emptied before the pool is disposed of, so a `RecycleFX` that comes during or
    // after that finds no pool and does nothing.
    if (const auto pool = std::exchange(_pool, nullptr)) {
        pool->Dispose();
    }
}

void BattleCharacterView::RegisterAnimationEvents() {
    const auto receiver = GetNode().GetComponent<BattleAnimationEventsReceiver>();
    if (!receiver) {
        throw NullReferenceError(Format("Character {0} is missing the AnimationEventsReceiver component", CharacterId));
    }
    Hold(receiver->AnimationEnded.Subscribe(this, [this] { OnAnimationEnded(); }));
    Hold(receiver->ShowTransitionParticles.Subscribe(this, [this] { OnShowedTransitionParticles(); }));
}

void BattleCharacterView::InitializeFXPools() {
    _pool = std::make_shared<SkillsEffectsPool>(_battleAssetsLoader, _instantiator);
    // Loading up front makes a name without a template throw during `Initialize` and not in
    // mid-fight. Names not met here are loaded when first shown.
    for (const Handle<IBattleSkill>& skill : _battleCharacter->Skills()) {
        InitializeFXPool(skill->Skill()->CastFX);
        InitializeFXPool(skill->Skill()->TransitionFX);
        for (const StatusEffect& effect : skill->Skill()->StatusEffects) {
            InitializeFXPool(effect.OnHitEffectFX);
        }
    }
    if (_buildUpConfig) {
        InitializeFXPool(BuildUpTransitionFxName);
    }
}

void BattleCharacterView::InitializeFXPool(const std::string& fxName) {
    if (!fxName.empty()) {
        _pool->PreInitializePool(fxName, 1);
    }
}

void BattleCharacterView::InitializeBars() {
    const Handle<Node> overhead = GetNode().Find("Overhead");
    _statusBars = &RequireComponent<BattleStatusBarsBindable>(
        _battleAssetsLoader->LoadStatusBars(overhead ? &*overhead : &GetNode()));
    _statusBars->SetInitialHealth(_battleCharacter->Health());
    // One bar serves two counts: the main character's turns until revival, or the build-up of a
    // fighter configured for it. Her case comes first, even if she has both.
    if (const auto heroine = MainCharacter()) {
        _statusBars->MaxBuildBar = heroine->DeathCooldown();
    } else if (_buildUpConfig) {
        _statusBars->MaxBuildBar = _buildUpConfig->Required;
        _statusBars->ToggleBuildUpBar(true);
    }
    _statusBars->PlanetId = _charactersService->GetConfiguration(CharacterId).PlanetId;
}

Handle<MainBattleCharacter> BattleCharacterView::MainCharacter() const {
    return _battleCharacter.As<MainBattleCharacter>();
}

void BattleCharacterView::TriggerAnimation(const std::string& triggerName) {
    Log::Debug(Format("Triggering animation {0} for {1}", triggerName, CharacterId));
    _animator->SetTrigger(triggerName);
}

void BattleCharacterView::OnAnimationEnded() {
    TriggerAnimation(IdleTrigger);
    _playingSkill = false;
}

void BattleCharacterView::OnShowedTransitionParticles() {
    RunUntilDestroyed(ShowTransitionFX(_queuedViewData));
}

// `cast` is a copy, since the next `ShowSkill` may overwrite `_queuedViewData` while this one is
// still waiting.
Task<> BattleCharacterView::ShowTransitionFX(SkillViewData cast) {
    float flightTime = 0;
    for (const Handle<BattleCharacterView>& target : cast.Targets) {
        if (const Handle<Node> fx = SpawnFX(cast.Skill->Skill()->TransitionFX, GetNode())) {
            // A duration of 1 at multiplier 2 gives 0.5 seconds, and the cast ends 0.1 later. The
            // targets share one template, so one value serves them all; without a transition
            // effect only the 0.1 is waited.
            flightTime =
                RequireComponent<TransitionDuration>(*fx).Duration / _battleViewConfig->ParticleSpeedMultiplier;
            FlyAndRecycle(*fx, _particleSpawners->SpawnPoint->Position(), target->HitPoint().Position(), flightTime);
        }
    }
    co_await DelaySeconds(flightTime + PauseAfterLanding);
    // A bolt that lands after its clip has ended must not end the fighter's next cast too.
    if (cast.CastNumber == _castsBegun) {
        _playingSkill = false;
    }
}

Task<> BattleCharacterView::ShowBuildUpFX(Vector3 origin) {
    const float flightTime = std::floor(BuildUpDuration / _battleViewConfig->ParticleSpeedMultiplier);
    FlyAndRecycle(*SpawnFX(BuildUpTransitionFxName, GetNode()), origin, _statusBars->GetNode().Position(), flightTime);
    return DelaySeconds(flightTime);
}

/// Effects are drawn to the fighter's own measure, however the arena scales it.
Handle<Node> BattleCharacterView::SpawnFX(const std::string& name, Node& parent) {
    if (name.empty()) {
        return nullptr;
    }
    Node& fx = _pool->Spawn(name, &parent);
    fx.SetLocalScale(Vector3(1));
    return &fx;
}

void BattleCharacterView::RecycleFX(const Handle<Node>& fx) {
    if (_pool) {
        _pool->Recycle(fx.Get());
    }
}

void BattleCharacterView::ShowBriefly(const std::string& fxName, Node& parent) {
    if (const Handle<Node> fx = SpawnFX(fxName, parent)) {
        // Bound to the fighter's node and not the effect's, because the callback uses `this`. At
        // multiplier 2 the effect is recycled after 0.25 seconds.
        _tweener->DelayedCall(GetNode(), BriefEffectDuration / _battleViewConfig->ParticleSpeedMultiplier,
                              [this, fx] { RecycleFX(fx); });
    }
}

void BattleCharacterView::FlyAndRecycle(Node& fx, Vector3 from, Vector3 to, float seconds) {
    fx.SetPosition(from);
    _tweener->Move(fx, to, seconds).WithEase(Ease::InSine).OnComplete([this, fx = Handle(&fx)] { RecycleFX(fx); });
}

void BattleCharacterViewFactory::AddView(Node& model, const CharacterId& characterId) {
    // The id must be in place before `Initialize`, which looks up the fighter's planet with it.
    model.AddComponent<BattleCharacterView>().CharacterId = characterId;
}

} // namespace Duskmere
