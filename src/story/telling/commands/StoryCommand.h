#pragma once

#include "story/telling/StoryVariables.h"

namespace Duskmere {

/// A command of the game's own, which reaches the story through its view model.
class StoryCommand : public Command {
protected:
    TaleflowStoryTellerViewModel& ViewModel() const;
    /// The button colour of lines and choices.
    static Color DialogueColor() { return Rgb(184, 210, 235); }
};

/// A command about one `character`.
class CharacterCommand : public StoryCommand, public ISelfChecking {
public:
    static void Describe(TypeBuilder<CharacterCommand>& type);

    /// Null for nobody.
    std::shared_ptr<Character> GetCharacter() const { return _character.Get(GetFlowchart()); }
    std::vector<std::string> GetReferencedVariables() const override { return {_character.Key()}; }

    void Check(AssetCheck& check) const override;

protected:
    std::string DescribeCharacter() const { return _character.GetDescription(GetFlowchart()); }

private:
    void LoadCharacter() { _character.Load(*_assets); }

    CharacterData _character;
    Injected<AssetLibrary> _assets;
};

} // namespace Duskmere
