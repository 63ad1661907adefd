#pragma once

#include "characters/skills/ISkillsService.h"
#include "platform/container/Injected.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"
#include "ui/binders/figures/IBattleCharacterViewFactory.h"

namespace Platform {
class Animator;
class Instantiator;
class Tweener;
} // namespace Platform

namespace Duskmere {

class BattleCharacterView;
class BattleStatusBarsBindable;
class BattleViewConfig;
class CharacterFadeController;
class CharacterParticleSpawners;
class IBattleAssetsLoader;
class IBattleCharacter;
class IBattleSkill;
class ICharactersService;
class MainBattleCharacter;
class SkillsEffectsPool;

using BattleCharacterViews = std::vector<Handle<BattleCharacterView>>;

/// Acts out what happens to one fighter: casts, hits, numbers, bars, death and revival. Each task ends when the battle
/// may go on.
class BattleCharacterView final : public Component {
public:
    Duskmere::CharacterId CharacterId;

    static void Describe(TypeBuilder<BattleCharacterView>& type);

    void Initialize(Handle<IBattleCharacter> battleCharacter, std::optional<BuildUpConfig> buildUpConfig);
    Node& HitPoint() const;

    /// A fallen fighter's half of a combo shows nothing.
    Task<> ShowSkill(Handle<IBattleSkill> skill, BattleCharacterViews targets);
    /// Here and below, an effect without a name shows nothing.
    void ShowOnHitFX(const std::string& fxName);
    void ShowEffectFX(const std::string& fxName, EffectFXSpawn fxSpawn);
    Task<> ShowAttackParticleForEffect(int healthDelta);

    Task<> UpdateHealth(int healthDelta);
    Task<> UpdateBuildUp();
    /// A spark flies from `origin` to the bar first. A fighter without that bar has nothing to show.
    Task<> UpdateBuildUp(Vector3 origin);
    /// One icon stands for all effects of a type.
    void ActivateStatusEffect(EffectType effectType);
    void RemoveStatusEffect(EffectType effectType);

    void SetCharacterDead();
    Task<> UpdateReviveCooldown();
    Task<> ConsumeReviveEnergy();
    Task<> ReviveCharacter();

private:
    struct SkillViewData {
        Handle<IBattleSkill> Skill;
        BattleCharacterViews Targets;
        int CastNumber = 0;
    };

    void OnDestroy() override;

    void RegisterAnimationEvents();
    void InitializeFXPools();
    void InitializeFXPool(const std::string& fxName);
    void InitializeBars();
    Handle<MainBattleCharacter> MainCharacter() const;

    void TriggerAnimation(const std::string& triggerName);
    void OnAnimationEnded();
    void OnShowedTransitionParticles();
    Task<> ShowTransitionFX(SkillViewData cast);
    Task<> ShowBuildUpFX(Vector3 origin);

    Handle<Node> SpawnFX(const std::string& name, Node& parent);
    void RecycleFX(const Handle<Node>& fx);
    void ShowBriefly(const std::string& fxName, Node& parent);
    void FlyAndRecycle(Node& fx, Vector3 from, Vector3 to, float seconds);

    Injected<IBattleAssetsLoader> _battleAssetsLoader;
    Injected<Instantiator> _instantiator;
    Injected<ICharactersService> _charactersService;
    Injected<BattleViewConfig> _battleViewConfig;
    Injected<Tweener> _tweener;

    Handle<IBattleCharacter> _battleCharacter;
    std::optional<BuildUpConfig> _buildUpConfig;
    Handle<Animator> _animator;
    Handle<BattleStatusBarsBindable> _statusBars;
    Handle<CharacterParticleSpawners> _particleSpawners;
    Handle<CharacterFadeController> _fadeController;
    std::shared_ptr<SkillsEffectsPool> _pool;
    SkillViewData _queuedViewData;
    std::map<EffectType, int> _activeStatusEffects;
    bool _playingSkill = false;
    int _castsBegun = 0;
    bool _isDown = false;
};

/// Gives each model that the battle scene loads its view.
class BattleCharacterViewFactory final : public Object, public IBattleCharacterViewFactory {
public:
    void AddView(Node& model, const CharacterId& characterId) override;
};

} // namespace Duskmere
