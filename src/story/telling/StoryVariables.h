#pragma once

#include "platform/narrative/flow/VariableData.h"
#include "story/telling/TaleflowStoryTellerViewModel.h"
#include "story/telling/stage/Character.h"

namespace Platform {
class AssetLibrary;
}

namespace Duskmere {

// The variables that every story is given.
inline constexpr char ViewModelVariableName[] = "ViewModel";
inline constexpr char BattleIdVariableName[] = "BattleId";

class TaleflowStoryTellerViewModelVariable final : public TypedVariable<Handle<TaleflowStoryTellerViewModel>> {};
/// Its id has no name in a story without a battle.
class BattleIdVariable final : public TypedVariable<BattleId> {};
class CharacterIdListVariable final : public TypedVariable<std::vector<CharacterId>> {};
class BattleCharacterDefinitionListVariable final : public TypedVariable<std::vector<BattleCharacterDefinition>> {};

class CharacterVariable final : public TypedVariable<std::shared_ptr<Character>> {
public:
    std::string ToString() const override;
};

using BattleIdData = VariableData<BattleId>;

/// A command's character: the name of an asset in "Narrative/Characters/" or, written "{$key}", a variable.
class CharacterData {
public:
    CharacterData(std::shared_ptr<Character> character = nullptr) : _characterVal(std::move(character)) {}

    static CharacterData Parse(std::string_view text);
    /// Fetches the asset that it names, and throws when there is none.
    void Load(AssetLibrary& assets);

    /// Empty for a literal.
    const std::string& Key() const { return _characterRef; }
    /// Null for nobody.
    std::shared_ptr<Character> Get(const Flowchart& flowchart) const;
    void Set(const Flowchart& flowchart, std::shared_ptr<Character> character);
    std::string GetDescription(const Flowchart& flowchart) const;

private:
    std::string _characterRef;
    std::string _assetName;
    std::shared_ptr<Character> _characterVal;
};

} // namespace Duskmere
