/*
 * Declares a state that works once, on entry, from a setup fixed at construction, and hands on the
 * battle's model in its result. The helpers are const: they return what they build or act on the
 * objects they are given, and leave the state's own members unchanged.
 */
#pragma once

#include "battle/flow/BattleSetup.h"
#include "battle/flow/states/BaseBattleState.h"
#include "battle/model/IBattleSkill.h"
#include "battle/model/characters/BattlePlayer.h"

namespace Duskmere {

class BattleCharacter;
class MainBattleCharacter;

struct BattleInitializeStateResult : IStateResult {
    // The type is qualified because the member bears the same name and hides it.
    Duskmere::BattleData BattleData;
};

/// Turns the chosen team and the battle's enemies into two sides, and tells the scene whom and what to show.
class BattleInitializeState final : public BaseBattleState {
public:
    BattleInitializeState(BattleSetup setup, Handle<IBattleSkillFactory> skillFactory);

private:
    using Definitions = std::vector<BattleCharacterDefinition>;
    using SkillDefinitions = std::vector<std::shared_ptr<ISkill>>;

    void OnEnter() override;

    BattleData InitializeBattle() const;
    void InitializeCharacters() const;
    void InitializeEnvironment() const;
    std::shared_ptr<IBattlePlayer> CreatePlayer(const Definitions& characters) const;
    std::shared_ptr<BattleCharacter> CreateCharacter(const BattleCharacterDefinition& definition) const;
    // Call it only when both fighters have been created with their own skills.
    void LinkPartner(IBattleCharacter& partner, MainBattleCharacter& mainCharacter) const;
    const std::vector<SkillId>& SkillIdsOf(const CharacterId& id) const;
    SkillDefinitions SkillsOf(const CharacterId& id) const;
    // Throws if the id names no combo.
    SkillDefinitions HalvesCastBy(const CharacterId& caster, const SkillId& comboId) const;

    BattleSetup _setup;
    Handle<IBattleSkillFactory> _skillFactory;
};

} // namespace Duskmere
