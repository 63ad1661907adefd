/*
 * Turns three configuration tables into skills, combos and build-up settings and hands them to the
 * skills service. Effect definitions are read first and kept by id; each skill row then copies the
 * definitions it names and adds its own duration, impact and number of targets. Ordinary and
 * special skills are registered singly, while a combo row becomes two halves registered together.
 * Build-up bars come last and use nothing from the other tables. Unknown names are refused through
 * row.Fail, and the code after such a call relies on it not returning.
 */
#include "characters/skills/CharactersSkillsAndEffectsConfigParser.h"

#include "foundation/game/config/ConfigParserHelper.h"
#include "platform/core/Text.h"

namespace Duskmere {
namespace {

using ConfigParserHelper::GetFloatOrZero;
using ConfigParserHelper::GetIntOrZero;
using ConfigParserHelper::GetStringOrEmpty;

// Sets how many numbered effect columns are tried in each skill row. It must not exceed the number
// of placeholders below, because FillInImpacts indexes them by effect.
constexpr int EffectsPerSkill = 2;
constexpr int CastersPerCombo = 2;

/// Where a description shows the impact of the first, second and third effect.
constexpr std::string_view ImpactPlaceholders[] = {"x%", "y%", "z%"};

// Two names may lead to one type: "Shield" and "Defence Buff" both give DefenceBuff.
EffectType ReadEffectType(const ConfigRow& row) {
    static const OrderedMap<std::string, EffectType> types{
        {"Damage", EffectType::Damage},
        {"Healing", EffectType::Healing},
        {"Attack Buff", EffectType::AttackBuff},
        {"Defence Buff", EffectType::DefenceBuff},
        {"Shield", EffectType::DefenceBuff},
        {"Damage OT", EffectType::DamageOT},
        {"Taunt", EffectType::Taunt},
        {"Life Stealing", EffectType::LifeStealing},
    };
    constexpr std::string_view key = "_SkillEffectType";
    const auto text = row.Get<std::string>(key);
    if (!types.Contains(text)) {
        row.Fail(key, "No implementation found for effect type " + text);
    }
    return types.At(text);
}

TargetType ReadTargetType(const ConfigRow& row, const std::string& key) {
    // An empty cell is a valid answer, meaning no target, so an effect can leave its second target
    // blank.
    static const OrderedMap<std::string, TargetType> types{
        {"", TargetType::None},
        {"Enemy", TargetType::Enemy},
        {"Self", TargetType::Self},
        {"Your Team", TargetType::SelfTeam},
    };
    const std::string text = GetStringOrEmpty(row, key);
    if (!types.Contains(text)) {
        row.Fail(key, "No implementation found for target type " + key);
    }
    return types.At(text);
}

// An empty cell fails here, so this is called only for effects that name an FX.
EffectFXSpawn ReadSpawn(const ConfigRow& row) {
    constexpr std::string_view key = "_Effect_FX_Spawn";
    const std::string text = GetStringOrEmpty(row, key);
    if (text == "Chest") {
        return EffectFXSpawn::Chest;
    }
    if (text == "Floor") {
        return EffectFXSpawn::Floor;
    }
    row.Fail(key, fmt::format("No implementation found for spawn type '{}'", text));
}

int ReadTargetsAmount(const ConfigRow& row, std::string_view key) {
    return row.Get<std::string>(key) == "All" ? StatusEffect::AllTargets : row.Get<int>(key);
}

CharacterId ReadCaster(const ConfigRow& row, int number) {
    const std::string key = fmt::format("_ComboCaster{}", number);
    if (!row.Has(key)) {
        row.Fail(key, "A combo skill requires both casters to be set!");
    }
    return row.Get<CharacterId>(key);
}

/// Multiplies in single precision and cuts the fraction off, so an impact of 1.05 reads 104%.
std::string PercentText(float impact) {
    const float percent = std::trunc(impact * 100.0F);
    // Cutting a percentage of -0.4 leaves negative zero, which equals 0 but would print as "-0%".
    return percent == 0 ? "0%" : fmt::format("{:.0f}%", percent);
}

// Placeholders go by position in the list: with impacts 0.5 and 0.25, "x% now, y% later" becomes
// "50% now, 25% later".
std::string FillInImpacts(std::string description, std::span<const StatusEffect> effects) {
    for (std::size_t index = 0; index < effects.size(); ++index) {
        description = ReplaceAll(description, ImpactPlaceholders[index], PercentText(effects[index].Impact));
    }
    return description;
}

} // namespace

CharactersSkillsAndEffectsConfigParser::CharactersSkillsAndEffectsConfigParser(ConfigSection skills,
                                                                               ConfigSection effects,
                                                                               ConfigSection buildUpBars,
                                                                               ISkillsService& skillsService)
    : BaseConfigParser(std::move(skills)), _effects(std::move(effects)), _buildUpBars(std::move(buildUpBars)),
      _skillsService(skillsService) {}

void CharactersSkillsAndEffectsConfigParser::LoadSkillsData() {
    // Must come before LoadSkills, whose effects are looked up among these definitions.
    LoadEffectDefinitions();
    LoadSkills();
    LoadBuildUpBars();
    _effectDefinitions.Clear();
}

void CharactersSkillsAndEffectsConfigParser::LoadEffectDefinitions() {
    for (const ConfigRow& row : _effects) {
        StatusEffect definition{
            .StatusEffectId = row.Get<StatusEffectId>("_SkillEffectID"),
            .Name = row.Get<std::string>("_SkillEffectName"),
            .Description = row.Get<std::string>("_SkillEffectDescription"),
            .TargetType = ReadTargetType(row, "_Target1"),
            .Target2Type = ReadTargetType(row, "_Target2"),
            .EffectType = ReadEffectType(row),
            .EffectFX = GetStringOrEmpty(row, "_Effect_FX"),
            .OnHitEffectFX = GetStringOrEmpty(row, "_SkillEffect_OnHit_FX"),
        };
        if (!definition.EffectFX.empty()) {
            definition.EffectFXSpawn = ReadSpawn(row);
        }
        _effectDefinitions.Add(definition.StatusEffectId, definition);
    }
}

void CharactersSkillsAndEffectsConfigParser::LoadSkills() {
    for (const ConfigRow& row : _config) {
        const auto type = row.Get<std::string>("_SkillType");
        if (type == "Skill") {
            _skillsService.AddSkill(ReadSkill<Skill>(row, SkillType::Skill));
        } else if (type == "Special") {
            _skillsService.AddSkill(ReadSkill<SpecialSkill>(row, SkillType::Special));
        } else if (type == "Combo") {
            LoadCombo(row);
        } else {
            row.Fail("_SkillType", fmt::format("\"{}\" is not supported", type));
        }
    }
}

// Kind needs the fields that are set here. The caller pairs it with the matching SkillType, as
// nothing in the template checks that the two agree.
template <class Kind>
std::shared_ptr<Kind> CharactersSkillsAndEffectsConfigParser::ReadSkill(const ConfigRow& row, SkillType type) const {
    auto skill = std::make_shared<Kind>();
    skill->SkillId = row.Get<SkillId>("_SkillID");
    skill->SkillType = type;
    skill->Name = row.Get<std::string>("_SkillName");
    skill->Animation = row.Get<std::string>("_Skill_Anim1");
    skill->CastFX = GetStringOrEmpty(row, "_SkillEffect1Cast_FX");
    skill->TransitionFX = GetStringOrEmpty(row, "_SkillEffect1Direct_FX");
    skill->CoolDown = GetIntOrZero(row, "_SkillCooldown");
    for (int number = 1; number <= EffectsPerSkill; ++number) {
        // A missing effect is skipped and leaves no gap, so a skill may end up with none, one or
        // two.
        if (auto effect = ReadEffect(row, number)) {
            skill->StatusEffects.push_back(std::move(*effect));
        }
    }
    // Has to wait until the effects are read, as their impacts go into the text.
    skill->Description = FillInImpacts(GetStringOrEmpty(row, "_SkillDesc"), skill->StatusEffects);
    return skill;
}

/// Each half is the whole combo with an id, a caster and one effect of its own, and is aimed at the next half's caster.
void CharactersSkillsAndEffectsConfigParser::LoadCombo(const ConfigRow& row) {
    // Serves as a pattern and is not registered itself. Its description already shows the impacts
    // of the combo's effects, and both halves keep that text.
    const auto whole = ReadSkill<ComboSkill>(row, SkillType::Combo);
    ComboHalves halves;
    for (int number = 1; number <= CastersPerCombo; ++number) {
        auto half = std::make_shared<ComboSkill>(*whole);
        half->BaseSkillId = whole->SkillId;
        // Numbered from 0: a combo "Storm" gives "Storm0" and "Storm1".
        half->SkillId = SkillId(fmt::format("{}{}", whole->SkillId, number - 1));
        half->Caster = ReadCaster(row, number);
        // The copy carries the effects of the whole combo, and this half keeps only its own.
        half->StatusEffects.clear();
        if (auto effect = ReadEffect(row, number)) {
            half->StatusEffects.push_back(std::move(*effect));
        }
        // The first half is aimed at caster 2; the second gets no target here, as there is no
        // caster 3 to read.
        if (number < CastersPerCombo) {
            half->Targets = std::vector{ReadCaster(row, number + 1)};
        }
        halves.push_back(std::move(half));
    }
    _skillsService.AddComboSkill(whole->SkillId, std::move(halves));
}

std::optional<StatusEffect> CharactersSkillsAndEffectsConfigParser::ReadEffect(const ConfigRow& row, int number) const {
    const std::string prefix = fmt::format("_SkillEffect{}", number);
    const auto id = row.Find<StatusEffectId>(prefix + "ID");
    // No id means no such effect, which is accepted; an id without a definition is an error.
    if (!id) {
        return std::nullopt;
    }
    if (!_effectDefinitions.Contains(*id)) {
        row.Fail(prefix + "ID", fmt::format("\"{}\" is not in \"{}\"", *id, _effects.Name()));
    }
    // A copy, because several skills may use one definition with different impacts.
    StatusEffect effect = _effectDefinitions.At(*id);
    effect.Duration = row.Get<int>(prefix + "_Turns");
    effect.Impact = GetFloatOrZero(row, prefix + "_Impact");
    effect.TargetsAmount = ReadTargetsAmount(row, prefix + "_TargetAmount");
    // In its own description an effect is always "x%", even when it is the skill's second. The
    // impact must be set by now.
    effect.Description = FillInImpacts(effect.Description, {&effect, 1});
    return effect;
}

void CharactersSkillsAndEffectsConfigParser::LoadBuildUpBars() {
    for (const ConfigRow& row : _buildUpBars) {
        // The rarity takes precedence, so a row with both columns filled applies to the rarity.
        const auto id = row.Get<StringId>(row.Has("_CharacterRarity") ? "_CharacterRarity" : "_Character");
        _skillsService.AddComboBuildUpConfig(
            id, {GetIntOrZero(row, "_Combo_Points_Bar"), GetIntOrZero(row, "_Combo_Points_Gen")});
        _skillsService.AddSpecialBuildUpConfig(
            id, {GetIntOrZero(row, "_Special_Points_Bar"), GetIntOrZero(row, "_Special_Points_Gen")});
    }
}

} // namespace Duskmere
