/*
 * Resolves a command's character, which is either a literal or a reference to a flowchart
 * variable. Parse decides which, Load fetches a literal's asset, and Get and Set then use the own
 * value or the variable, depending on whether the key is empty.
 */
#include "story/telling/StoryVariables.h"

#include "platform/assets/AssetLibrary.h"

namespace Duskmere {

namespace {

std::string NameOrNone(const std::shared_ptr<Character>& character) {
    return character ? character->NameText : "None";
}

} // namespace

std::string CharacterVariable::ToString() const {
    return NameOrNone(Get());
}

CharacterData CharacterData::Parse(std::string_view text) {
    CharacterData data;
    data._characterRef = VariableKeyIn(text);
    // "Anna" has no key, so it becomes the asset name and Load asks for
    // "Narrative/Characters/Anna".
    if (data._characterRef.empty()) {
        data._assetName = text;
    }
    return data;
}

void CharacterData::Load(AssetLibrary& assets) {
    if (!_assetName.empty()) {
        _characterVal = assets.Load<Character>("Narrative/Characters/" + _assetName);
    }
}

std::shared_ptr<Character> CharacterData::Get(const Flowchart& flowchart) const {
    return _characterRef.empty() ? _characterVal : flowchart.GetVariable<CharacterVariable>(_characterRef).Get();
}

void CharacterData::Set(const Flowchart& flowchart, std::shared_ptr<Character> character) {
    if (_characterRef.empty()) {
        _characterVal = std::move(character);
    } else {
        flowchart.GetVariable<CharacterVariable>(_characterRef).Set(std::move(character));
    }
}

std::string CharacterData::GetDescription(const Flowchart& flowchart) const {
    const std::string name = NameOrNone(Get(flowchart));
    // A variable "hero" that holds nobody reads "hero<None>"; an empty literal reads "None".
    return _characterRef.empty() ? name : Format("{0}<{1}>", _characterRef, name);
}

} // namespace Duskmere
