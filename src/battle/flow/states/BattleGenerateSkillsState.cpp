/*
 * Builds the list of skills offered to one fighter: its available ordinary skills first, then the
 * combo halves that can be played. Entering the state does all the work at once and completes it
 * with the result, so the inputs must be set beforehand. The cuts are made on local lists, and the
 * fighter's own skills stay as they are.
 */
#include "battle/flow/states/BattleGenerateSkillsState.h"

#include "battle/model/Rosters.h"
#include "battle/model/characters/MainBattleCharacter.h"
#include "battle/model/skills/BuildUpBattleSkill.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Duskmere {

BattleGenerateSkillsState::BattleGenerateSkillsState(Handle<ISkillsService> skillsService, Handle<IRandom> random)
    : _skillsService(std::move(skillsService)), _random(std::move(random)) {}

void BattleGenerateSkillsState::OnEnter() {
    if (!Character) {
        throw NullReferenceError("Character parameter was not set!");
    }
    BattleGenerateSkillResult offer;
    offer.Skills = AvailableSkills();
    BattleSkills combos = PlayableCombos();
    Trim(offer.Skills, combos);
    std::ranges::copy(combos, std::back_inserter(offer.Skills));
    Log::Debug(Format("Generated Skills: {0} for {1}", NamesOf(offer.Skills), *Character));
    CompleteWith(std::move(offer));
}

BattleSkills BattleGenerateSkillsState::AvailableSkills() const {
    BattleSkills skills = Character->Skills();
    std::erase_if(skills, [](const auto& skill) {
        return skill->Skill()->SkillType == SkillType::Combo || !skill->IsAvailable();
    });
    return skills;
}

// The cast yields null for a fighter that is not a MainBattleCharacter, which therefore gets no
// combos.
BattleSkills BattleGenerateSkillsState::PlayableCombos() const {
    BattleSkills combos;
    if (const auto mainCharacter = Character.As<MainBattleCharacter>()) {
        for (const auto& half : mainCharacter->ComboSkills()) {
            if (half->IsAvailable() && CanPlay(*half->AsComboHalf())) {
                combos.emplace_back(half);
            }
        }
    }
    return combos;
}

// Judges the whole combo, not just the caster's half: each half that names targets needs at least
// one of them alive, on either side. A half without targets passes, and so does a combo for which
// the service has no halves, as all_of is true for an empty list.
bool BattleGenerateSkillsState::CanPlay(const ComboSkill& combo) const {
    const ComboHalves halves = _skillsService->GetComboSkills(combo.BaseSkillId).value_or(ComboHalves());
    return std::ranges::all_of(halves, [&](const auto& half) { return !half->Targets || IsAnyAlive(*half->Targets); });
}

bool BattleGenerateSkillsState::IsAnyAlive(const std::vector<CharacterId>& ids) const {
    for (const auto& side : {CharacterPlayer, Enemy}) {
        for (const auto& fighter : AliveCharacters(side->Characters())) {
            if (std::ranges::count(ids, fighter->CharacterId()) > 0) {
                return true;
            }
        }
    }
    return false;
}

void BattleGenerateSkillsState::Trim(BattleSkills& skills, BattleSkills& combos) const {
    const auto isTooLong = [&] { return skills.size() + combos.size() > MaxSkills; };
    // Three combos and no other skill make three in all and are kept here, though the loop below
    // would cut them to two.
    if (!isTooLong()) {
        return;
    }
    while (combos.size() >= MaxSkills) {
        DrawFrom(combos, *_random);
    }
    // At most two combos are left by now, so a total above three means at least two skills, one of
    // which can go while the first is spared. Four skills and three combos end as one skill and
    // two combos.
    while (isTooLong()) {
        DrawFrom(skills, *_random, /*spared=*/1);
    }
}

} // namespace Duskmere
