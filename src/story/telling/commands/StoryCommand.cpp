/*
 * Finds the story's view model in a flowchart variable and loads a character command's data once
 * its assets are injected.
 */
#include "story/telling/commands/StoryCommand.h"

namespace Duskmere {

TaleflowStoryTellerViewModel& StoryCommand::ViewModel() const {
    return *GetFlowchart().GetVariable<TaleflowStoryTellerViewModelVariable>(ViewModelVariableName).Get();
}

void CharacterCommand::Describe(TypeBuilder<CharacterCommand>& type) {
    using Self = CharacterCommand;
    type.Base<StoryCommand>();
    type.Fields<&Self::_character>();
    type.Inject<&Self::_assets>();
    // LoadCharacter dereferences `_assets`, so it can only run after injection.
    type.AfterInjection<&Self::LoadCharacter>();
}

void CharacterCommand::Check(AssetCheck& check) const {
    CharacterData(_character).Load(check.Assets());
}

} // namespace Duskmere
