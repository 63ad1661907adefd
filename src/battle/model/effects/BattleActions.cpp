/*
 * Carries out single casts: damage, damage over time, life stealing, healing and passive effects.
 * Each kind works out an amount and passes it to `ChangeHealth`, which alters the fighter and
 * sends the event. The caster's multipliers are those of the cast, while the target's stats come
 * in with each call. Lasting actions count down in `UpdateTurn`, and `IsActive` tells when they
 * have run out.
 */
#include "battle/model/effects/BattleActions.h"

#include "battle/model/BattleModelEvents.h"
#include "battle/model/Rounding.h"

namespace Duskmere {

// The targets are copied because the status effect is aimed anew for later casts. They are read
// through the member, as the parameter has been moved from by then, so `_statusEffect` must stay
// declared before `_targets` and `_turnsLeft`.
BattleBaseActionData::BattleBaseActionData(Handle<IBattleStatusEffect> statusEffect, CharacterDataPtr caster)
    : _statusEffect(std::move(statusEffect)), _caster(std::move(caster)), _targets(_statusEffect->Targets()),
      _turnsLeft(_statusEffect->Turns()) {}

bool BattleBaseActionData::IsActive() const {
    // A one-shot effect counts as active even with no turns left.
    return _turnsLeft > 0 || _statusEffect->IsOneShot();
}

Task<> BattleBaseActionData::UpdateTurn(std::vector<CharacterDataPtr>, Handle<IEventBus>) {
    --_turnsLeft;
    return {};
}

Task<> BattleBaseActionData::ChangeHealth(const IBattleCharacterData& target, int amount, IEventBus& eventBus) const {
    const Handle<IBattleCharacter> fighter = target.BattleCharacter();
    const int healthBefore = fighter->Health();
    fighter->SetHealth(healthBefore + amount);
    // The reported change is what was left after clamping: a hit of 50 on a fighter with 30 health
    // reports -30.
    return eventBus.Dispatch(BattleActionAppliedEvent{.Caster = _caster->BattleCharacter(),
                                                      .Target = fighter,
                                                      .BattleActionData = Share(this),
                                                      .HealthDelta = fighter->Health() - healthBefore});
}

BattleDamageActionData::BattleDamageActionData(Handle<IBattleStatusEffect> statusEffect, CharacterDataPtr caster,
                                               float damageModifier)
    : BattleBaseActionData(std::move(statusEffect), std::move(caster)), _damageModifier(damageModifier) {}

int BattleDamageActionData::ActiveDamage() const {
    return ScaleRoundingDown(_damageModifier, Caster().Attack());
}

bool BattleDamageActionData::IsActive() const {
    // Without a positive modifier the action is inactive, however many turns it has.
    return _damageModifier > 0 && BattleBaseActionData::IsActive();
}

Task<> BattleDamageActionData::Apply(CharacterDataPtr target, std::vector<CharacterDataPtr>,
                                     Handle<IEventBus> eventBus) {
    return ChangeHealth(*target, -DamageTo(*target), *eventBus);
}

int BattleDamageActionData::DamageTo(const IBattleCharacterData& target) const {
    // Attack 25 at a modifier of 1.5 gives 37, and a defence of 10 leaves 27. A defence above the
    // damage gives 0, so a hit never heals.
    return std::max(0, ActiveDamage() - target.Defense());
}

bool BattleDamageOTActionData::IsActive() const {
    return !_firstTurn && BattleDamageActionData::IsActive();
}

Task<> BattleDamageOTActionData::UpdateTurn(std::vector<CharacterDataPtr> targets, Handle<IEventBus> eventBus) {
    // Cleared before anything else, so that a check of `IsActive` after the first tick depends on
    // the modifier and the turns left.
    _firstTurn = false;
    co_await BattleDamageActionData::UpdateTurn(targets, eventBus);
    std::vector<Task<>> hits;
    for (const CharacterDataPtr& target : targets) {
        // Hits even when the countdown has just reached 0, so a lasting effect of 3 turns hits
        // three times. `Apply` changes health at once, so every target is hit before the reports
        // are awaited together.
        hits.push_back(Apply(target, {}, eventBus));
    }
    co_await WhenAll(std::move(hits));
}

Task<> BattleLeachActionData::Apply(CharacterDataPtr target, std::vector<CharacterDataPtr> additionalTargets,
                                    Handle<IEventBus> eventBus) {
    const int damage = DamageTo(*target);
    // The heals begin only after the report of the hit has ended.
    co_await ChangeHealth(*target, -damage, *eventBus);
    std::vector<Task<>> heals;
    for (const CharacterDataPtr& healed : additionalTargets) {
        // A fallen caster of a combo half would otherwise rise without waiting out her revive.
        if (healed->BattleCharacter()->IsAlive()) {
            heals.push_back(ChangeHealth(*healed, damage, *eventBus));
        }
    }
    co_await WhenAll(std::move(heals));
}

BattleHealingActionData::BattleHealingActionData(Handle<IBattleStatusEffect> statusEffect, CharacterDataPtr caster,
                                                 float modifier)
    : BattleBaseActionData(std::move(statusEffect), std::move(caster)), _modifier(modifier) {}

bool BattleHealingActionData::IsActive() const {
    return _modifier > 0 && BattleBaseActionData::IsActive();
}

Task<> BattleHealingActionData::Apply(CharacterDataPtr target, std::vector<CharacterDataPtr>,
                                      Handle<IEventBus> eventBus) {
    // Taken from the maximum, not from what is missing: 0.25 of 90 heals 22, and `SetHealth` cuts
    // off any excess.
    return ChangeHealth(*target, ScaleRoundingDown(_modifier, target->MaxHealth()), *eventBus);
}

void BattlePassiveActionData::OnApplyStatusEffect(IBattleCharacterData& battleCharacterData) const {
    // Reached whenever `ActiveStatusEffects` works out the stats of a target.
    StatusEffect()->OnApplyStatusEffect(battleCharacterData);
}

Task<> BattlePassiveActionData::Apply(CharacterDataPtr target, std::vector<CharacterDataPtr>,
                                      Handle<IEventBus> eventBus) {
    // An amount of 0 leaves health as it is but still sends the event.
    return ChangeHealth(*target, 0, *eventBus);
}

} // namespace Duskmere
