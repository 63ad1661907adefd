/*
 * Turns skill definitions into battle skills, and their effects into the actions that carry them
 * out. GetBattleSkill builds the effects first and then looks for a build-up bar, whose presence
 * decides which kind of skill is made. GetBattleActionData later picks the action from the
 * concrete class that GetBattleStatusEffect chose. Effect kinds that either step does not know end
 * in an exception, so a new kind has to be added to both.
 */
#include "battle/model/skills/BattleSkillsFactory.h"

#include "battle/model/effects/BattleActions.h"
#include "battle/model/skills/BuildUpBattleSkill.h"
#include "characters/catalogue/ICharactersService.h"
#include "platform/core/Format.h"

namespace Duskmere {

namespace {

NotImplementedError NoImplementation(const FormatArgument& effectType) {
    return NotImplementedError(Format("No implementation found for effect type {0}", effectType));
}

/// The main character's half of a combo charges at her partner's pace.
const CharacterId& PaceSetterOf(const ComboSkill& half, const CharacterId& caster) {
    // Without a named partner, the main character's half falls back to her own pace. With targets
    // B and C, B sets it, as only the first one counts.
    const bool namesPartner = half.Targets && !half.Targets->empty();
    return caster == CharacterConstants::MAIN_CHARACTER_ID && namesPartner ? half.Targets->front() : caster;
}

} // namespace

BattleSkillsFactory::BattleSkillsFactory(Handle<ICharactersService> charactersService,
                                         Handle<ISkillsService> skillsService)
    : _charactersService(std::move(charactersService)), _skillsService(std::move(skillsService)) {}

std::shared_ptr<IBattleSkill> BattleSkillsFactory::GetBattleSkill(Handle<IBattleCharacter> character,
                                                                  std::shared_ptr<ISkill> skill) const {
    std::vector<std::shared_ptr<IBattleStatusEffect>> effects;
    for (IStatusEffect& definition : skill->StatusEffects) {
        effects.push_back(GetBattleStatusEffect(character, definition));
    }
    // The bar depends on who casts, so the same special skill can charge differently for two
    // characters.
    if (const auto bar = BarFor(character->CharacterId(), *skill)) {
        return std::make_shared<BuildUpBattleSkill>(skill, std::move(effects), character, *bar);
    }
    return std::make_shared<BattleSkill>(skill, std::move(effects), character);
}

std::shared_ptr<IBattleStatusEffect> BattleSkillsFactory::GetBattleStatusEffect(Handle<IBattleCharacter> character,
                                                                                IStatusEffect& statusEffect) const {
    // There is no default case: a value outside the list leaves the switch and reaches the throw,
    // which reports it as a number.
    switch (statusEffect.EffectType) {
    case EffectType::Damage: return std::make_shared<BattleDamageStatusEffect>(character, statusEffect);
    case EffectType::Healing: return std::make_shared<BattleHealingStatusEffect>(character, statusEffect);
    case EffectType::AttackBuff: return std::make_shared<BattleAttackBuffStatusEffect>(character, statusEffect);
    case EffectType::DefenceBuff: return std::make_shared<BattleShieldStatusEffect>(character, statusEffect);
    case EffectType::DamageOT: return std::make_shared<BattleDamageOTStatusEffect>(character, statusEffect);
    case EffectType::Taunt: return std::make_shared<BattleTauntStatusEffect>(character, statusEffect);
    case EffectType::LifeStealing: return std::make_shared<BattleLeachStatusEffect>(character, statusEffect);
    }
    throw NoImplementation(static_cast<int>(statusEffect.EffectType));
}

std::shared_ptr<IBattleActionData> BattleSkillsFactory::GetBattleActionData(Handle<IBattleStatusEffect> statusEffect,
                                                                            CharacterDataPtr characterData) const {
    // This test must come before the one for plain damage. BattleDamageOTStatusEffect derives from
    // BattleDamageStatusEffect, so the next test would match it too and make it a single hit.
    if (const auto burn = statusEffect.As<BattleDamageOTStatusEffect>()) {
        return std::make_shared<BattleDamageOTActionData>(burn, characterData, burn->DamageModifier());
    }
    if (const auto hit = statusEffect.As<BattleDamageStatusEffect>()) {
        return std::make_shared<BattleDamageActionData>(hit, characterData, hit->DamageModifier());
    }
    // Leach is not derived from the damage effect, so its place among the tests is free. An impact
    // of 0.5 gives a modifier of 1.5 here, whereas healing below passes its impact on unchanged.
    if (const auto drain = statusEffect.As<BattleLeachStatusEffect>()) {
        return std::make_shared<BattleLeachActionData>(drain, characterData, drain->DamageModifier());
    }
    if (const auto healing = statusEffect.As<BattleHealingStatusEffect>()) {
        return std::make_shared<BattleHealingActionData>(healing, characterData, healing->Modifier());
    }
    // These three kinds carry no modifier into their action; shield and attack buff do their work
    // through OnApplyStatusEffect.
    if (statusEffect.As<BattleShieldStatusEffect>() || statusEffect.As<BattleAttackBuffStatusEffect>() ||
        statusEffect.As<BattleTauntStatusEffect>()) {
        return std::make_shared<BattlePassiveActionData>(statusEffect, characterData);
    }
    // The message is built without dereferencing an empty handle.
    throw NoImplementation(statusEffect ? statusEffect->StatusEffect().ToString() : "");
}

std::optional<BuildUpConfig> BattleSkillsFactory::BarFor(const CharacterId& caster, ISkill& skill) const {
    // The skill's class decides, not its data. Any skill that is neither special nor a combo half
    // gets no bar and becomes a plain BattleSkill.
    if (dynamic_cast<const SpecialSkill*>(&skill)) {
        return BarOf(caster, &ISkillsService::GetSpecialBuildUpConfig);
    }
    if (const auto* half = dynamic_cast<const ComboSkill*>(&skill)) {
        return BarOf(PaceSetterOf(*half, caster), &ISkillsService::GetComboBuildUpConfig);
    }
    return std::nullopt;
}

BuildUpConfig BattleSkillsFactory::BarOf(const CharacterId& id, BarLookup lookUp) const {
    // The lookup is a member pointer, so one fallback serves both kinds of bar. The same function
    // is asked first with the character's id and then, only if that finds nothing, with its
    // rarity.
    if (const auto own = std::invoke(lookUp, *_skillsService, id)) {
        return *own;
    }
    if (const auto ofRarity = std::invoke(lookUp, *_skillsService, _charactersService->GetConfiguration(id).Rarity)) {
        return *ofRarity;
    }
    throw KeyNotFoundError(Format("Neither {0} nor its rarity has a build-up bar", id));
}

} // namespace Duskmere
