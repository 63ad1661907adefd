/*
 * Builds the model of both sides from the setup, then tells the scene which fighters and which map
 * to show. Each fighter gets its stats for its level and the skills it casts itself. Once all the
 * fighters of a side exist, its main character, if there is one, is linked to the others and
 * receives her halves of their combos. The state completes as soon as it has been entered, with
 * the finished model as its result.
 */
#include "battle/flow/states/BattleInitializeState.h"

#include "battle/model/Rosters.h"
#include "battle/model/characters/MainBattleCharacter.h"
#include "characters/catalogue/ICharactersService.h"
#include "characters/skills/ISkillsService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Duskmere {

BattleInitializeState::BattleInitializeState(BattleSetup setup, Handle<IBattleSkillFactory> skillFactory)
    : _setup(std::move(setup)), _skillFactory(std::move(skillFactory)) {}

void BattleInitializeState::OnEnter() {
    BattleInitializeStateResult result;
    // The model comes first: an id that is neither a skill nor a combo throws here, before the
    // scene has been given any character.
    result.BattleData = InitializeBattle();
    InitializeCharacters();
    InitializeEnvironment();
    CompleteWith(std::move(result));
}

BattleData BattleInitializeState::InitializeBattle() const {
    // The player's side has index 0 and the enemies index 1.
    return {.Players = {CreatePlayer(_setup.PlayerCharacters), CreatePlayer(_setup.Config.Enemies)}};
}

void BattleInitializeState::InitializeCharacters() const {
    for (const BattleCharacterDefinition& ally : _setup.PlayerCharacters) {
        _setup.Bindable->AddCharacter(ally.CharacterId, TeamType::Player);
    }
    for (const BattleCharacterDefinition& enemy : _setup.Config.Enemies) {
        _setup.Bindable->AddCharacter(enemy.CharacterId, TeamType::Enemy);
    }
}

void BattleInitializeState::InitializeEnvironment() const {
    _setup.Bindable->AddEnvironment(_setup.Config.MapId);
    Log::Debug("Environment set to " + _setup.Config.MapId);
}

// Works in two passes, because a partner may stand before the main character in the list and can
// be linked only once she exists. On a side without her, the second pass links nobody.
std::shared_ptr<IBattlePlayer> BattleInitializeState::CreatePlayer(const Definitions& characters) const {
    std::vector<std::shared_ptr<IBattleCharacter>> fighters;
    MainBattleCharacter* mainCharacter = nullptr;
    for (const BattleCharacterDefinition& definition : characters) {
        fighters.push_back(CreateCharacter(definition));
        if (auto* heroine = dynamic_cast<MainBattleCharacter*>(fighters.back().get())) {
            mainCharacter = heroine;
        }
    }
    for (const auto& fighter : fighters) {
        if (mainCharacter && fighter.get() != mainCharacter) {
            LinkPartner(*fighter, *mainCharacter);
        }
    }
    const auto player = std::make_shared<BattlePlayer>();
    player->AddCharacters(std::move(fighters));
    Log::Debug(Format("Created player {0}", *player));
    return player;
}

std::shared_ptr<BattleCharacter>
BattleInitializeState::CreateCharacter(const BattleCharacterDefinition& definition) const {
    // The id alone decides the type: the main character's becomes a MainBattleCharacter, which
    // also takes the cooldown and percentage for her return, and any other a plain
    // BattleCharacter.
    const CharacterId& id = definition.CharacterId;
    const int health = _setup.CharactersService->GetScaledStatValue(id, definition.Level, StatType::HEALTH);
    const int attack = _setup.CharactersService->GetScaledStatValue(id, definition.Level, StatType::ATTACK);
    const int defence = _setup.CharactersService->GetScaledStatValue(id, definition.Level, StatType::DEFENSE);
    const std::shared_ptr<BattleCharacter> character =
        id == CharacterConstants::MAIN_CHARACTER_ID
            ? std::make_shared<MainBattleCharacter>(id, health, attack, defence, _setup.DeathCooldown,
                                                    _setup.RevivePercent)
            : std::make_shared<BattleCharacter>(id, health, attack, defence);

    std::vector<std::shared_ptr<IBattleSkill>> skills;
    // The factory needs the character for whom a skill is made, so the character is created
    // without skills and receives them afterwards.
    for (const auto& skill : SkillsOf(id)) {
        skills.push_back(_skillFactory->GetBattleSkill(character, skill));
    }
    character->AddSkills(skills);
    Log::Debug(Format("Created character {0} with skills {1}", *character, NamesOf(skills)));
    return character;
}

/// The main character learns her halves of the partner's combos, and hears when the partner's bar is full.
void BattleInitializeState::LinkPartner(IBattleCharacter& partner, MainBattleCharacter& mainCharacter) const {
    partner.BuildUpSkillAvailable().Listen(
        &mainCharacter, [&mainCharacter](BuildUpBattleSkill& skill) { mainCharacter.OnBuildUpSkillAvailable(skill); });
    for (const SkillId& skillId : SkillIdsOf(partner.CharacterId())) {
        // An id that the service knows as a plain skill belongs to the partner alone. What remains
        // is taken for a combo, whose halves cast by the main character are added to those she
        // already has.
        if (_setup.SkillsService->GetSkill(skillId)) {
            continue;
        }
        for (const auto& half : HalvesCastBy(mainCharacter.CharacterId(), skillId)) {
            mainCharacter.AddSkill(_skillFactory->GetBattleSkill(&mainCharacter, half));
        }
    }
}

// Forced skills replace the main character's usual list and are not added to it, so a list that is
// set but empty leaves her with no skills of her own. They never affect another character, whose
// skills come from the characters service.
const std::vector<SkillId>& BattleInitializeState::SkillIdsOf(const CharacterId& id) const {
    const auto& forcedSkills = _setup.Config.ForcedSkills;
    return id == CharacterConstants::MAIN_CHARACTER_ID && forcedSkills ? *forcedSkills
                                                                       : _setup.CharactersService->GetSkills(id);
}

// Keeps the order of the ids, and puts in place of a combo the halves that this character casts.
// For a plain skill followed by a combo with one half of its own, the result has two entries; if
// others cast all the halves, it has one.
BattleInitializeState::SkillDefinitions BattleInitializeState::SkillsOf(const CharacterId& id) const {
    SkillDefinitions skills;
    for (const SkillId& skillId : SkillIdsOf(id)) {
        if (auto skill = _setup.SkillsService->GetSkill(skillId)) {
            skills.push_back(std::move(skill));
        } else {
            std::ranges::move(HalvesCastBy(id, skillId), std::back_inserter(skills));
        }
    }
    return skills;
}

BattleInitializeState::SkillDefinitions BattleInitializeState::HalvesCastBy(const CharacterId& caster,
                                                                            const SkillId& comboId) const {
    // Reached only for ids that are not plain skills, so finding no combo either means that the id
    // is unknown, and setup stops. A combo in which the caster has no half is no error and gives
    // an empty list.
    const auto halves = _setup.SkillsService->GetComboSkills(comboId);
    if (!halves) {
        throw NullReferenceError(Format("Skill is null for {0}", comboId));
    }
    SkillDefinitions own;
    std::ranges::copy_if(*halves, std::back_inserter(own), [&](const auto& half) { return half->Caster == caster; });
    return own;
}

} // namespace Duskmere
